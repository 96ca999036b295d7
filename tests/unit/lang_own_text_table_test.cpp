#include "lang/own_text_table.h"

#include <gtest/gtest.h>

namespace zantu {
namespace {

TEST(OwnTextTable, FillTextPutsEachArgumentAtItsMark) {
  struct Case {
    std::u16string_view pattern;
    std::initializer_list<std::u16string_view> arguments;
    std::u16string_view text;
  };
  const Case cases[] = {
      {u"no marks", {u"x"}, u"no marks"},
      {u"code %1.", {u"1603"}, u"code 1603."},
      {u"%2 of %1", {u"10", u"3"}, u"3 of 10"},
      {u"%1%1", {u"ab"}, u"abab"},
      {u"missing %2 here", {u"a"}, u"missing  here"},
      {u"100 % sure, %0 and %", {u"a"}, u"100 % sure, %0 and %"},
      {u"arg %1", {u"%1 stays"}, u"arg %1 stays"},
      {u"", {}, u""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FillText(c.pattern, c.arguments), c.text) << std::string(c.pattern.begin(), c.pattern.end());
}

constexpr OwnTextTable<2> kSample = {{
    {u"one %1", u"two"},
    {u"un %1", u"deux"},
    {u"eins %1", u"zwei"},
    {u"uno %1", u"dos"},
    {u"uno %1", u"due"},
}};

TEST(OwnTextTable, EachLanguageReadsItsRowAndAnyOtherNumberReadsEnglish) {
  EXPECT_EQ(OwnText(kSample, ELanguage_French, 1), u"deux");
  EXPECT_EQ(OwnText(kSample, ELanguage_Italian, 1), u"due");
  for (const std::int32_t language : {0, 6, -1}) EXPECT_EQ(OwnText(kSample, language, 1), u"two");
}

TEST(OwnTextTable, TheCompileTimeCheckFindsAMissingArgumentOrAnEmptyText) {
  static_assert(EveryLanguageTakesTheSameArguments(kSample));
  constexpr OwnTextTable<1> kGermanLosesTheCode = {{{u"a %1"}, {u"b %1"}, {u"c"}, {u"d %1"}, {u"e %1"}}};
  static_assert(!EveryLanguageTakesTheSameArguments(kGermanLosesTheCode));
  constexpr OwnTextTable<1> kSpanishEmpty = {{{u"a"}, {u"b"}, {u"c"}, {u""}, {u"e"}}};
  static_assert(!EveryLanguageTakesTheSameArguments(kSpanishEmpty));
  static_assert(ArgumentMarks(u"%1 %3 %9") == 0b100000101u);
}

}  // namespace
}  // namespace zantu
