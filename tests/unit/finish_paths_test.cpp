/*
 * Checks the strings built from a folder: program path, desktop link path and monitoring command.
 */
#include "finish/finish_paths.h"

#include <gtest/gtest.h>

namespace zantu {
namespace {

TEST(FinishPaths, ProductAndLinkPaths) {
  EXPECT_EQ(ProductExecutablePath(u"D:\\Apps\\ZANTU PC Utilities\\ZANTU PC Cleaner"),
            u"D:\\Apps\\ZANTU PC Utilities\\ZANTU PC Cleaner\\ZANTU PC Cleaner.exe");
  EXPECT_EQ(DesktopLinkPath(u"C:\\users\\Public\\Desktop"), u"C:\\users\\Public\\Desktop\\ZANTU PC Cleaner.lnk");
  // The blank in the folder needs the quotes; -h stays outside them.
  EXPECT_EQ(MonitoringCommandLine(u"C:\\A B"), u"\"C:\\A B\\ZANTU PC Cleaner.exe\" -h");
}

}  // namespace
}  // namespace zantu
