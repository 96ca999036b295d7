/*
 * Checks the failure texts: three messages in languages 1 to 5, with language numbers outside that
 * range falling back to English, and the error code written into the installer's message.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/install_messages.h"

namespace zantu {
namespace {

constexpr InstallMessage kAll[] = {InstallMessage::kPackageRefused, InstallMessage::kCannotStart,
                                   InstallMessage::kInstallerFailed};

TEST(InstallMessages, EachLanguageHasItsOwnTexts) {
  std::set<std::u16string> all;
  for (std::int32_t language = 1; language <= 5; ++language) {
    for (const InstallMessage m : kAll) {
      const std::u16string text = InstallMessageText(m, language, 1603);
      EXPECT_FALSE(text.empty());
      // The insert reports false for a text already in the set, so a text shared by two languages
      // or by two messages fails. Five languages by three messages must give 15 different texts.
      EXPECT_TRUE(all.insert(text).second) << "language " << language << " repeats a text";
    }
  }
}

TEST(InstallMessages, UnknownLanguageIsEnglishAndTheCodeIsShown) {
  for (const std::int32_t language : {0, 6, -1}) {
    for (const InstallMessage m : kAll) EXPECT_EQ(InstallMessageText(m, language, 7), InstallMessageText(m, 1, 7));
  }
  EXPECT_EQ(InstallMessageText(InstallMessage::kInstallerFailed, 1, 1603),
            u"The installation did not complete (error code 1603).");
  EXPECT_EQ(InstallMessageText(InstallMessage::kInstallerFailed, 3, 1603),
            u"Die Installation wurde nicht abgeschlossen (Fehlercode 1603).");
}

}  // namespace
}  // namespace zantu
