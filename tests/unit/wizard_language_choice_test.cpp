/*
 * Checks how a language number selects heading images, a licence and control texts, and how
 * ApplyLanguage puts them on the dialog. The recording dialog logs headings and licence in call
 * order and collects the text controls and their languages separately. A licence that cannot be
 * shown ends the run before the texts. Numbers outside 1 to 5 leave the headings alone and take
 * the licence of language 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "fakes/fake_language_apply.h"
#include "wizard/apply_language.h"
#include "wizard/language_choice.h"

namespace zantu {
namespace {

using testing::RecordingLanguageDialog;

// The button table's cells are checked by the Wine skin tests against the
// pictures the dialog shows; here the rules around it.
TEST(WizardLanguageChoice, EachLanguageHasOneButtonAndItsResources) {
  std::vector<int> languages;
  for (const auto& b : kLanguageButtons) {
    EXPECT_EQ(LanguageForButton(b.control_id), b.language) << b.control_id;
    languages.push_back(b.language);
  }
  // Sorting makes the check independent of the table's order, while a missing language or two
  // buttons for the same one still changes the list.
  std::sort(languages.begin(), languages.end());
  EXPECT_EQ(languages, (std::vector<int>{1, 2, 3, 4, 5}));
  for (int other : {1016, 1025, 1031, 0}) EXPECT_FALSE(LanguageForButton(other)) << other;

  for (int language = 1; language <= 5; ++language) {
    EXPECT_TRUE(HeadingImagesFor(language).has_value()) << language;
    EXPECT_NE(LicenceResourceFor(language), 0) << language;
  }
}

TEST(WizardLanguageChoice, AnyOtherNumberKeepsTheHeadingsAndTakesTheEnglishLicence) {
  for (int language : {0, 6, 7, -1}) {
    EXPECT_FALSE(HeadingImagesFor(language).has_value()) << language;
    EXPECT_EQ(LicenceResourceFor(language), LicenceResourceFor(1)) << language;
  }
}

// The controls in the order in which ApplyLanguage sets their texts. The order is the same for
// every language, and a swapped, missing or repeated control fails the comparison.
const std::vector<int> kExpectedTextOrder = {1035, 1036, 1037, 1020, 1018, 1017, 1002, 1000, 1001, 1015, 1243, 1242,
                                             1031, 1038, 1006, 1007, 1244, 1041, 1045, 1245, 1257, 1258, 1259, 1260};

TEST(WizardApplyLanguage, ChosenLanguage) {
  RecordingLanguageDialog dialog;
  ApplyLanguage(2, dialog);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"headings 195 196 202 207", "licence 136"}));
  EXPECT_EQ(dialog.texts, kExpectedTextOrder);
  EXPECT_EQ(dialog.text_languages, std::set<int>{2});
}

TEST(WizardApplyLanguage, NoLanguageKeepsHeadingsAndUsesTheEnglishLicence) {
  for (int language : {0, 7}) {
    RecordingLanguageDialog dialog;
    ApplyLanguage(language, dialog);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"licence 133"})) << language;
    EXPECT_EQ(dialog.texts, kExpectedTextOrder) << language;
    // The number is passed on unchanged for the texts: only the licence is replaced by the English
    // one at this level.
    EXPECT_EQ(dialog.text_languages, std::set<int>{language});
  }
}

TEST(WizardApplyLanguage, MissingLicenceStopsBeforeTheTexts) {
  RecordingLanguageDialog dialog;
  dialog.licence_available = false;
  ApplyLanguage(5, dialog);
  // The headings are already changed when the licence fails and are not put back, so the dialog
  // ends with new headings and its former texts.
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"headings 198 197 203 208", "licence 217"}));
  EXPECT_TRUE(dialog.texts.empty());
}

}  // namespace
}  // namespace zantu
