#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "platform/little_endian.h"

namespace zantu {
namespace {

TEST(NumberText, DecimalDigits) {
  struct Case {
    std::uint64_t value;
    const char16_t* text;
  };
  const Case cases[] = {
      {0, u"0"},
      {7, u"7"},
      {10, u"10"},
      {1365, u"1365"},
      {4294967295u, u"4294967295"},
      {std::numeric_limits<std::uint64_t>::max(), u"18446744073709551615"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalText(c.value), c.text) << c.value;
}

TEST(NumberText, SignedDecimalDigits) {
  EXPECT_EQ(SignedDecimalText(0), u"0");
  EXPECT_EQ(SignedDecimalText(30), u"30");
  EXPECT_EQ(SignedDecimalText(-1), u"-1");
  EXPECT_EQ(SignedDecimalText(std::numeric_limits<std::int64_t>::max()), u"9223372036854775807");
  EXPECT_EQ(SignedDecimalText(std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

TEST(NumberText, LittleEndian32) {
  const std::uint8_t bytes[] = {0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(ReadLe32(bytes), 0x12345678u);
  EXPECT_EQ(ReadLe32(bytes + 4), 0xFFFFFFFFu);  // the top byte does not overflow into a sign
  static_assert(ReadLe32(std::array<std::uint8_t, 4>{1, 0, 0, 0}.data()) == 1);
}

TEST(NumberText, EightHexDigitsInCapitals) {
  EXPECT_EQ(Hex32Text(0), u"0x00000000");
  EXPECT_EQ(Hex32Text(5), u"0x00000005");
  EXPECT_EQ(Hex32Text(0x80004005u), u"0x80004005");
  EXPECT_EQ(Hex32Text(0xABCDEF12u), u"0xABCDEF12");
  EXPECT_EQ(Hex32Text(0xFFFFFFFFu), u"0xFFFFFFFF");
}

TEST(NumberText, TheLowestHexDigitsWithLeadingZeros) {
  EXPECT_EQ(HexDigitsText(0x1A2Bu, 8), u"00001A2B");
  EXPECT_EQ(HexDigitsText(0x1A2Bu, 4), u"1A2B");
  EXPECT_EQ(HexDigitsText(0x12345678u, 4), u"5678");  // only the lowest digits
  EXPECT_EQ(HexDigitsText(0xCu, 1), u"C");
}

}  // namespace
}  // namespace zantu
