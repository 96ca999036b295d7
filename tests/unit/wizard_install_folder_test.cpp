/*
 * Checks how the install folder is built by adding the fixed product path to a base folder, and
 * how AppendPath joins two parts with a single separator.
 */
#include <gtest/gtest.h>

#include "wizard/install_folder.h"

namespace zantu {
namespace {

TEST(WizardInstallFolder, DefaultFolder) {
  EXPECT_EQ(DefaultInstallFolder(u"C:\\Program Files (x86)"),
            u"C:\\Program Files (x86)\\ZANTU PC Utilities\\ZANTU PC Cleaner");
}

TEST(WizardInstallFolder, BrowsedFolderHasExactlyOneSeparator) {
  struct Case {
    const char16_t* chosen;
    const char16_t* folder;
  };
  // A drive root already ends in a backslash and a plain folder does not, so both forms are needed
  // to catch a doubled or a lost separator.
  const Case cases[] = {
      {u"D:\\", u"D:\\ZANTU PC Utilities\\ZANTU PC Cleaner"},
      {u"D:\\Apps", u"D:\\Apps\\ZANTU PC Utilities\\ZANTU PC Cleaner"},
      {u"D:\\Apps\\", u"D:\\Apps\\ZANTU PC Utilities\\ZANTU PC Cleaner"},
      {u"D:\\My Apps\\Tools", u"D:\\My Apps\\Tools\\ZANTU PC Utilities\\ZANTU PC Cleaner"},
      {u"\\\\server\\share", u"\\\\server\\share\\ZANTU PC Utilities\\ZANTU PC Cleaner"},
  };
  for (const auto& c : cases) EXPECT_EQ(BrowsedInstallFolder(c.chosen), c.folder);
}

TEST(WizardInstallFolder, AppendPathRule) {
  // All leading backslashes of the second part are dropped, and one is added only if the first
  // part is not empty and lacks it.
  EXPECT_EQ(AppendPath(u"C:\\a", u"\\b"), u"C:\\a\\b");
  EXPECT_EQ(AppendPath(u"C:\\a\\", u"\\\\b"), u"C:\\a\\b");
  EXPECT_EQ(AppendPath(u"C:\\a", u"b\\c"), u"C:\\a\\b\\c");
  EXPECT_EQ(AppendPath(u"", u"\\b"), u"b");
  EXPECT_EQ(AppendPath(u"\\", u"b"), u"\\b");
}

}  // namespace
}  // namespace zantu
