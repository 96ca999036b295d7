/*
 * Checks which wizard pages stand for work that can fail, which label reports the failure and what
 * it says. A page number maps to a FailedWork or to nothing; that value picks the label and, with
 * a language number and the button's caption, the sentence.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "res/resource.h"
#include "wizard/failure_status.h"
#include "wizard/page_sequence.h"

namespace zantu {
namespace {

TEST(FailureStatus, EachWorkersPageHasItsLabel) {
  EXPECT_EQ(FailedWorkOfPage(kDownloadPage), FailedWork::kDownload);
  EXPECT_EQ(FailedWorkOfPage(kInstallationPage), FailedWork::kInstallation);
  for (const int page : {0, 1, 3, 5, 6, 7, 8, 9}) EXPECT_EQ(FailedWorkOfPage(page), std::nullopt) << page;
  EXPECT_EQ(StatusLabelOf(FailedWork::kDownload), IDC_DOWNLOAD_LABEL);
  EXPECT_EQ(StatusLabelOf(FailedWork::kInstallation), IDC_INSTALL_LABEL);
}

TEST(FailureStatus, EachLanguageSaysItInItsOwnWordsAndNamesTheButton) {
  // One set spans both kinds of work and all five languages, so a text copied from another
  // language or from the other work fails the insert.
  std::set<std::u16string> all;
  for (std::int32_t language = 1; language <= 5; ++language) {
    for (const FailedWork work : {FailedWork::kDownload, FailedWork::kInstallation}) {
      // The brackets make the caption unlike a word written into the sentence, so finding it shows
      // that the argument was inserted.
      const std::u16string text = FailureStatusText(work, language, u"<Cancel>");
      EXPECT_NE(text.find(u"<Cancel>"), std::u16string::npos) << "language " << language;
      EXPECT_TRUE(all.insert(text).second) << "language " << language << " repeats a text";
    }
  }
  EXPECT_EQ(FailureStatusText(FailedWork::kDownload, 0, u"Cancel"),
            FailureStatusText(FailedWork::kDownload, 1, u"Cancel"));
  EXPECT_EQ(FailureStatusText(FailedWork::kDownload, 1, u"Cancel"),
            u"The download of ZANTU PC Cleaner failed. Click \u201CCancel\u201D to close the wizard.");
}

}  // namespace
}  // namespace zantu
