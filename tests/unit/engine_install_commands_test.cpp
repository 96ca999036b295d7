/*
 * Checks the exact command lines that remove the two earlier editions and start each kind of
 * package. Whole ProcessCommand values are compared, so a changed space, quote, switch or start
 * folder fails the test.
 */
#include <gtest/gtest.h>

#include "engine/install_commands.h"

namespace zantu {
namespace {

TEST(InstallCommands, RemovalsAreTheFixedMsiexecLines) {
  EXPECT_EQ(EarlierEditionRemoval(kEarlierEditionA, RemovalForm::kShort),
            (ProcessCommand{true,
                            u"msiexec /uninstall {3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E} "
                            u"SHOWSURV=NO /quiet",
                            {}}));
  // The short form plus /norestart, which stops msiexec from restarting the machine during a quiet
  // removal.
  EXPECT_EQ(EarlierEditionRemoval(kEarlierEditionA, RemovalForm::kNoRestart),
            (ProcessCommand{true,
                            u"msiexec /uninstall {3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E} "
                            u"SHOWSURV=NO /quiet /norestart",
                            {}}));
  EXPECT_EQ(EarlierEditionRemoval(kEarlierEditionB, RemovalForm::kNoRestart),
            (ProcessCommand{true,
                            u"msiexec /uninstall {E82F6A14-5C93-4D07-A1B8-3F0E9C26D471} "
                            u"SHOWSURV=NO /quiet /norestart",
                            {}}));
}

// msiexec starts in the system folder (no folder of its own), a package
// program in the package's own folder, never in the installer's.
TEST(InstallCommands, PackageAndFolderAreQuotedPerKind) {
  // The spaces in this path and in the install folder make the quotes matter: without them the
  // package path would break off after "Jo".
  const std::u16string home = u"C:\\Users\\Jo Smith\\AppData\\Local\\Temp\\ZANTU-0A1B2C3D";
  const std::u16string package = home + u"\\ZAN1F2E.TMP";
  const std::u16string folder = u"C:\\Program Files (x86)\\ZANTU PC Cleaner";
  struct Case {
    PackageKind kind;
    ProcessCommand command;
  };
  // The setup program is given no target folder, so the folder argument leaves no trace in its
  // command. Both MSI kinds pass it as INSTALLDIR.
  const Case cases[] = {
      {PackageKind::SetupExe, {false, u"\"" + package + u"\" /S", home}},
      {PackageKind::MsiDatabase,
       {true, u"msiexec /package \"" + package + u"\" /quiet /norestart INSTALLDIR=\"" + folder + u"\"", {}}},
      {PackageKind::MsiWrapperExe, {false, u"\"" + package + u"\" /quiet INSTALLDIR=\"" + folder + u"\"", home}},
  };
  for (const Case& c : cases) EXPECT_EQ(InstallCommand(c.kind, package, folder), c.command);
}

}  // namespace
}  // namespace zantu
