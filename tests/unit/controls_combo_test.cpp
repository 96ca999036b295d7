/*
 * Checks two helpers for a list of countries: shortening a text to a pixel width, and the table of
 * names and flag ids. The shortening gets its text widths from a function passed in, so a simple
 * fixed measure replaces a real font and the results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "controls/country_table.h"
#include "controls/ellipsis.h"

namespace zantu {
namespace {

// Every code unit 5 pixels wide, except 'W' at 9.
int Measure(std::u16string_view text) {
  int width = 0;
  for (char16_t c : text) width += c == u'W' ? 9 : 5;
  return width;
}

TEST(FitWithEllipsis, KeepsTextsThatFit) {
  // Six characters of 5 pixels make exactly 30, so a text as wide as the space counts as fitting.
  EXPECT_EQ(FitWithEllipsis(u"Canada", 30, Measure), u"Canada");
  EXPECT_EQ(FitWithEllipsis(u"", 0, Measure), u"");
}

TEST(FitWithEllipsis, LongestPrefixThatFitsWithTheDots) {
  // 30 pixels: three characters plus "..." (15 pixels).
  EXPECT_EQ(FitWithEllipsis(u"Canada!", 30, Measure), u"Can...");
  // The dots take 15 of the 32 pixels. One W (9) fits into the remaining 17, two (18) do not.
  EXPECT_EQ(FitWithEllipsis(u"WWWWaaa", 32, Measure), u"W...");
  // The whole text needs 35, one pixel too many; 34 - 15 = 19 leaves room for three characters.
  EXPECT_EQ(FitWithEllipsis(u"abcdefg", 34, Measure), u"abc...");
}

// The dots are returned even where they are wider than the space, 15 against 10, and also for a
// negative width.
TEST(FitWithEllipsis, OnlyDotsWhenNoPrefixFits) {
  EXPECT_EQ(FitWithEllipsis(u"Nepal", 10, Measure), u"...");
  EXPECT_EQ(FitWithEllipsis(u"Nepal", -5, Measure), u"...");
}

TEST(CountryTable, FlagsAndNamesByRow) {
  EXPECT_EQ(CountryName(0), u"Nepal – Federal Democratic Republic of Nepal");
  EXPECT_EQ(CountryName(6), u"Andorra \u2013 Principat d\u2019Andorra");
  EXPECT_EQ(CountryName(59), u"Deutschland – Bundesrepublik Deutschland");
  EXPECT_EQ(CountryFlagId(59), 1241);
  EXPECT_EQ(CountryName(60), u"Ghana – Republic of Ghana");
  EXPECT_EQ(CountryFlagId(60), 1108);
  EXPECT_EQ(CountryName(166),
            u"Aor\u014Dkin M\u0327aje\u013C \u2013 "
            u"Aolep\u0101n Aor\u014Dkin M\u0327aje\u013C");
  EXPECT_EQ(CountryName(192), u"Zimbabwe – Republic of Zimbabwe");
  // One past the last row is a permitted argument and gives an empty name.
  EXPECT_EQ(CountryName(kCountryCount), u"");
}

TEST(CountryTable, EveryRowHasANameAndItsOwnFlag) {
  // A set drops duplicates, so its size equals the row count only if no two rows share a flag. The
  // ids 1049 to 1241 are 193 values, which also limits the table to 193 rows.
  std::set<int> flags;
  for (std::size_t row = 0; row < kCountryCount; ++row) {
    EXPECT_FALSE(CountryName(row).empty()) << row;
    const int flag = CountryFlagId(row);
    EXPECT_GE(flag, 1049);
    EXPECT_LE(flag, 1241);
    flags.insert(flag);
  }
  EXPECT_EQ(flags.size(), kCountryCount);
}

}  // namespace
}  // namespace zantu
