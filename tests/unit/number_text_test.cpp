#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(NumberText, EightHexDigitsInCapitals) {
  EXPECT_EQ(Hex32Text(0), u"0x00000000");
  EXPECT_EQ(Hex32Text(5), u"0x00000005");
  EXPECT_EQ(Hex32Text(0x80004005u), u"0x80004005");
  EXPECT_EQ(Hex32Text(0xABCDEF12u), u"0xABCDEF12");
  EXPECT_EQ(Hex32Text(0xFFFFFFFFu), u"0xFFFFFFFF");
}

}  // namespace
}  // namespace zantu
