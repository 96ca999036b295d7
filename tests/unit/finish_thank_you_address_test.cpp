#include "finish/thank_you_address.h"

#include <gtest/gtest.h>

#include "platform/utf16.h"

namespace zantu {
namespace {

// Has no language of its own, so a fallback result shows the added ?lang= too.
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

// The rule searches the text and does not parse parameters. An xlang=de after the question mark
// counts as a language already given, and so does &lang=de without any question mark, but lang=x
// in the path does not. Otherwise the parameter is joined with ? or, if the address has a ?
// already, with &, even when nothing follows that ?.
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

// An absent value, an empty one and one that is no link all end at the default. A link that names
// its own language keeps it: lang=it stays although en is asked for.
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
      {u"www.partner.example/ty?id=7", u"http://www.partner.example/ty?id=7&lang=en"},
      {u"https://partner.example/ty?lang=it", u"https://partner.example/ty?lang=it"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ThankYouAddress(c.stored, kDefault, u"en"), c.expected);
}

// After the link rule, the address must be one the shell can only take for a
// web address; any other gives the default, silently.
TEST(ThankYouAddress, OnlyAnOpenableWebAddressReplacesTheDefault) {
  const std::u16string fallback = u"http://www.zantu.example/thankyou.aspx?lang=fr";
  const std::u16string long_path(200000, u'a');
  struct Case {
    const char* what;
    std::u16string link;
    std::u16string expected;
  };
  const Case kCases[] = {
      {"http", u"http://partner.example/ty", u"http://partner.example/ty?lang=fr"},
      {"https", u"https://partner.example/ty?x=1", u"https://partner.example/ty?x=1&lang=fr"},
      {"ftp", u"ftp://files.example/thanks.txt", u"ftp://files.example/thanks.txt?lang=fr"},
      {"www. gets http://", u"www.partner.example", u"http://www.partner.example?lang=fr"},
      {"a path behind www.", u"www.\\..\\..\\evil.exe", fallback},
      {"the attack's path", u"www.\\&lang=\\..\\..\\..\\..\\..\\..\\..\\users\\Public\\evil2.exe", fallback},
      {"a program in the current folder", u"www.evil.exe&lang=.exe", fallback},
      {"a bare path", u"C:\\users\\Public\\evil.exe", fallback},
      {"file:", u"file:///C:/users/Public/evil.exe", fallback},
      {"a UNC path", u"\\\\server\\share\\evil.exe", fallback},
      {"a host with a blank", u"http://partner .example/", fallback},
      {"200,000 characters", u"http://partner.example/" + long_path, fallback},
      {"2,083 characters with the language", u"http://p.example/" + std::u16string(2083 - 17 - 8, u'a'),
       u"http://p.example/" + std::u16string(2083 - 17 - 8, u'a') + u"?lang=fr"},
      {"2,084 characters with the language", u"http://p.example/" + std::u16string(2083 - 17 - 7, u'a'), fallback},
  };
  for (const Case& c : kCases) EXPECT_EQ(ThankYouAddress(c.link, kDefault, u"fr"), c.expected) << c.what;
}

TEST(ThankYouAddress, WithWebScheme) {
  EXPECT_EQ(WithWebScheme(u"www.a.example"), u"http://www.a.example");
  EXPECT_EQ(WithWebScheme(u"http://www.a.example"), u"http://www.a.example");
  EXPECT_EQ(WithWebScheme(u"WWW.a.example"), u"WWW.a.example");
}

}  // namespace
}  // namespace zantu
