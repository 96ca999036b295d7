#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wizard/apply_language.h"
#include "wizard/language_choice.h"

namespace zantu {
namespace {

TEST(WizardLanguageChoice, ButtonsMapToLanguagesAndImages) {
  struct Case {
    int control;
    int language;
    int normal, hover, pressed;
    bool enabled;
  };
  const Case cases[] = {{1026, 1, 168, 169, 169, true},
                        {1027, 3, 166, 167, 167, false},
                        {1028, 4, 170, 171, 171, false},
                        {1029, 2, 172, 173, 173, true},
                        {1030, 5, 174, 165, 165, true}};
  ASSERT_EQ(kLanguageButtons.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const auto& b = kLanguageButtons[i];
    EXPECT_EQ(b.control_id, c.control);
    EXPECT_EQ(b.language, c.language) << c.control;
    EXPECT_EQ(LanguageForButton(c.control), c.language) << c.control;
    EXPECT_EQ(b.image_normal, c.normal) << c.control;
    EXPECT_EQ(b.image_hover, c.hover) << c.control;
    EXPECT_EQ(b.image_pressed, c.pressed) << c.control;
    EXPECT_EQ(b.enabled, c.enabled) << c.control;
  }
  for (int other : {1016, 1025, 1031, 0}) EXPECT_FALSE(LanguageForButton(other)) << other;
}

TEST(WizardLanguageChoice, PerLanguageResources) {
  struct Case {
    int language;
    bool headings;
    int a, b, c, d;
    int licence;
  };
  const Case cases[] = {
      {1, true, 177, 178, 179, 205, 133}, {2, true, 195, 196, 202, 207, 136}, {3, true, 191, 192, 201, 206, 135},
      {4, true, 199, 200, 204, 209, 216}, {5, true, 198, 197, 203, 208, 217}, {0, false, 0, 0, 0, 0, 133},
      {6, false, 0, 0, 0, 0, 133},        {7, false, 0, 0, 0, 0, 133},        {-1, false, 0, 0, 0, 0, 133},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LicenceResourceFor(c.language), c.licence) << c.language;
    const auto headings = HeadingImagesFor(c.language);
    ASSERT_EQ(headings.has_value(), c.headings) << c.language;
    if (!headings) continue;
    EXPECT_EQ(headings->download, c.a) << c.language;
    EXPECT_EQ(headings->installation, c.b) << c.language;
    EXPECT_EQ(headings->licence_folder, c.c) << c.language;
    EXPECT_EQ(headings->contact, c.d) << c.language;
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
