#include "platform/utf16.h"

#include <gtest/gtest.h>

namespace zantu {
namespace {

TEST(Utf16, RoundTripsAcrossPlanes) {
  const std::string utf8 = "a\xC3\xA9\xE2\x80\xA6\xF0\x9F\x98\x80";  // a é … U+1F600
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  EXPECT_EQ(utf16, std::u16string(u"a\u00E9\u2026\U0001F600"));
  EXPECT_EQ(Utf16ToUtf8(utf16), utf8);
}

TEST(Utf16, InvalidSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(Utf8ToUtf16("\xC3"), std::u16string(u"\uFFFD"));
  EXPECT_EQ(Utf8ToUtf16("\xE0\x80\x80"), std::u16string(u"\uFFFD\uFFFD\uFFFD"));  // overlong
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(Utf16, LittleEndianBytesStopAtNulOrOddEnd) {
  const std::uint8_t bytes[] = {'W', 0, 'I', 0, 0, 0, 'D', 0};
  EXPECT_EQ(Utf16FromLeBytes(bytes, sizeof bytes), u"WI");
  EXPECT_EQ(Utf16FromLeBytes(bytes, 3), u"W");
  EXPECT_EQ(Utf16LeBytes(u"\u00FCa"), (std::vector<std::uint8_t>{0xFC, 0, 'a', 0}));
}

TEST(Utf16, CaseMappingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(AsciiLower(u"-BuILD\u00C9"), u"-build\u00C9");
  EXPECT_EQ(AsciiUpper(u"wid=\u00e9x"), u"WID=\u00e9X");
}

}  // namespace
}  // namespace zantu
