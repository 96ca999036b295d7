#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wizard/apply_language.h"
#include "wizard/language_choice.h"

namespace zantu {
namespace {

// The button table's cells are checked by the Wine skin tests against the
// pictures the dialog shows; here the rules around it.
TEST(WizardLanguageChoice, EachLanguageHasOneButtonAndItsResources) {
  std::vector<int> languages;
  for (const auto& b : kLanguageButtons) {
    EXPECT_EQ(LanguageForButton(b.control_id), b.language) << b.control_id;
    languages.push_back(b.language);
  }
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

const std::vector<int> kExpectedTextOrder = {1035, 1036, 1037, 1020, 1018, 1017, 1002, 1000, 1001, 1015, 1243, 1242,
                                             1031, 1038, 1006, 1007, 1244, 1041, 1045, 1245, 1257, 1258, 1259, 1260};

class RecordingDialog : public LanguageApplyPort {
 public:
  void LoadHeadingImages(const HeadingImages& images) override {
    log.push_back("headings " + std::to_string(images.download) + " " + std::to_string(images.installation) + " " +
                  std::to_string(images.licence_folder) + " " + std::to_string(images.contact));
  }
  bool LoadLicence(int rtf_resource) override {
    log.push_back("licence " + std::to_string(rtf_resource));
    return licence_available;
  }
  void SetText(int language, int control_id) override {
    EXPECT_EQ(language, expected_language);
    texts.push_back(control_id);
  }
  bool licence_available = true;
  int expected_language = 0;
  std::vector<std::string> log;
  std::vector<int> texts;
};

TEST(WizardApplyLanguage, ChosenLanguage) {
  RecordingDialog dialog;
  dialog.expected_language = 2;
  ApplyLanguage(2, dialog);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"headings 195 196 202 207", "licence 136"}));
  EXPECT_EQ(dialog.texts, kExpectedTextOrder);
}

TEST(WizardApplyLanguage, NoLanguageKeepsHeadingsAndUsesTheEnglishLicence) {
  for (int language : {0, 7}) {
    RecordingDialog dialog;
    dialog.expected_language = language;
    ApplyLanguage(language, dialog);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"licence 133"})) << language;
    EXPECT_EQ(dialog.texts, kExpectedTextOrder) << language;
  }
}

TEST(WizardApplyLanguage, MissingLicenceStopsBeforeTheTexts) {
  RecordingDialog dialog;
  dialog.licence_available = false;
  ApplyLanguage(5, dialog);
  EXPECT_EQ(dialog.log, (std::vector<std::string>{"headings 198 197 203 208", "licence 217"}));
  EXPECT_TRUE(dialog.texts.empty());
}

}  // namespace
}  // namespace zantu
