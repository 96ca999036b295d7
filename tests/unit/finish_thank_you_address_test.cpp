#include "finish/thank_you_address.h"

#include <gtest/gtest.h>

#include "platform/utf16.h"

namespace zantu {
namespace {

constexpr std::u16string_view kDefault = u"http://www.zantu.example/thankyou.aspx";

TEST(ThankYouAddress, LinkTest) {
  struct Case {
    std::u16string_view text;
    bool link;
  };
  static const Case kCases[] = {
      {u"http://a", true},           {u"http://", false},           {u"ftp://a", true},        {u"ftp://", false},
      {u"https://a", true},          {u"https://", false},          {u"www.", true},           {u"www.x.example", true},
      {u"HTTP://a.example", false},  {u"Https://a.example", false}, {u"WWW.a.example", false}, {u"", false},
      {u" http://a.example", false}, {u"mailto:x@y", false},        {u"file:///c:/x", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(IsThankYouLink(c.text), c.link) << Utf16ToUtf8(c.text);
}

TEST(ThankYouAddress, LanguageRule) {
  struct Case {
    std::u16string_view address, expected;
  };
  static const Case kCases[] = {
      {u"http://t.example/thanks", u"http://t.example/thanks?lang=fr"},
      {u"http://t.example/thanks?src=a", u"http://t.example/thanks?src=a&lang=fr"},
      {u"http://t.example/thanks?", u"http://t.example/thanks?&lang=fr"},
      {u"http://t.example/thanks?lang=de", u"http://t.example/thanks?lang=de"},
      {u"http://t.example/thanks?src=a&lang=de", u"http://t.example/thanks?src=a&lang=de"},
      {u"http://t.example/thanks?xlang=de", u"http://t.example/thanks?xlang=de"},
      {u"http://t.example/thanks&lang=de", u"http://t.example/thanks&lang=de"},
      {u"http://t.example/lang=x", u"http://t.example/lang=x?lang=fr"},
  };
  for (const Case& c : kCases) EXPECT_EQ(AddLanguageParameter(c.address, u"fr"), c.expected) << Utf16ToUtf8(c.address);
}

TEST(ThankYouAddress, StoredLinkReplacesTheDefaultOnlyWhenItIsALink) {
  struct Case {
    std::optional<std::u16string> stored;
    std::u16string_view expected;
  };
  const Case kCases[] = {
      {std::nullopt, u"http://www.zantu.example/thankyou.aspx?lang=en"},
      {u"", u"http://www.zantu.example/thankyou.aspx?lang=en"},
      {u"ftp://", u"http://www.zantu.example/thankyou.aspx?lang=en"},
      {u"HTTP://partner.example/ty", u"http://www.zantu.example/thankyou.aspx?lang=en"},
      {u"http://partner.example/ty", u"http://partner.example/ty?lang=en"},
      {u"www.partner.example/ty?id=7", u"www.partner.example/ty?id=7&lang=en"},
      {u"https://partner.example/ty?lang=it", u"https://partner.example/ty?lang=it"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ThankYouAddress(c.stored, kDefault, u"en"), c.expected);
}

}  // namespace
}  // namespace zantu
