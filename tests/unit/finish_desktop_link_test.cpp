/*
 * Checks how the desktop shortcut option turns into link and delete requests, by comparing the log
 * of a recording finish object.
 */
#include "finish/finish_desktop_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_finish.h"

namespace zantu {
namespace {

using testing::RecordingFinish;

// Both calls log into one recorder, so the expected list also proves that the unchecked call adds
// a single delete and no second link.
TEST(FinishDesktopLink, CheckedCreatesTheLinkUncheckedDeletesIt) {
  RecordingFinish recorder;
  ApplyDesktopShortcutOption(true, u"D:\\My Apps\\ZANTU PC Cleaner", recorder);
  ApplyDesktopShortcutOption(false, u"D:\\My Apps\\ZANTU PC Cleaner", recorder);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{
                              "link C:\\users\\Public\\Desktop\\ZANTU PC Cleaner.lnk -> D:\\My Apps\\ZANTU PC "
                              "Cleaner\\ZANTU PC Cleaner.exe",
                              "delete C:\\users\\Public\\Desktop\\ZANTU PC Cleaner.lnk",
                          }));
}

TEST(FinishDesktopLink, UnknownDesktopFolderDoesNothing) {
  RecordingFinish recorder;
  // Without a desktop folder no link path can be built, so neither creating nor deleting may be
  // requested.
  recorder.desktop.reset();
  ApplyDesktopShortcutOption(true, u"D:\\Z", recorder);
  ApplyDesktopShortcutOption(false, u"D:\\Z", recorder);
  EXPECT_TRUE(recorder.log.empty());
}

}  // namespace
}  // namespace zantu
