/*
 * Runs a whole installation against fakes and checks what it did from two records: the journal of
 * package, process and desktop calls, and the dialog's events. A run holds and verifies the
 * package, removes earlier editions, starts the installer and polls it until it ends, then shows
 * page 5 or a message. Tests set up the fakes first, call Run, then compare outcome, order and
 * texts. The default package is a correctly signed setup program, so a test changes only what it
 * is about.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/install_commands.h"
#include "engine/install_messages.h"
#include "engine/install_run.h"
#include "fakes/fake_installation.h"
#include "fakes/fake_worker_dialog.h"

namespace zantu {
namespace {

using testing::FakeInstallation;
using testing::FakePackage;
using testing::FakeWorkerDialog;

constexpr char16_t kPackage[] = u"C:\\Users\\Jo Smith\\Temp\\ZAN3C.TMP";
const std::string kPackageUtf8 = "C:\\Users\\Jo Smith\\Temp\\ZAN3C.TMP";
const std::string kFolder = "D:\\My Programs\\ZANTU PC Cleaner";

// The fake adds "[held]" when a package is held at the moment a process starts, so these lines
// also prove that the hold spans the removals.
const std::string kRemoveAShort =
    "msiexec: msiexec /uninstall {3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E} SHOWSURV=NO /quiet [held]";
const std::string kRemoveANoRestart =
    "msiexec: msiexec /uninstall {3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E} SHOWSURV=NO /quiet /norestart [held]";
const std::string kRemoveB =
    "msiexec: msiexec /uninstall {E82F6A14-5C93-4D07-A1B8-3F0E9C26D471} SHOWSURV=NO /quiet /norestart [held]";
const std::string kDeleteLink = "delete C:\\Users\\Public\\Desktop\\ZANTU PC Cleaner.lnk";

class InstallRunTest : public ::testing::Test {
 protected:
  InstallRunTest() { Reset(); }
  // Tests that loop over cases call this for each one, because journal, events and package
  // settings would otherwise carry over into the next case.
  void Reset() {
    fake_ = FakeInstallation();
    fake_.packages[kPackage] = FakePackage();
    dialog_ = FakeWorkerDialog();
  }

  InstallOutcome Run(std::u16string publisher = u"ZANTU PC Utilities", std::int32_t language = 1) {
    // One object fills three port places, so calls to all three fall into one journal and their
    // order can be compared.
    InstallRun run({fake_, fake_, fake_, dialog_}, {kPackage, Utf8ToUtf16(kFolder), std::move(publisher), language});
    return run.Run();
  }
  FakePackage& Package() { return fake_.packages[kPackage]; }
  std::vector<std::string> Processes() const {
    std::vector<std::string> out;
    for (const auto& e : fake_.journal)
      if (e.rfind("msiexec: ", 0) == 0 || e.rfind("start: ", 0) == 0) out.push_back(e);
    return out;
  }

  FakeInstallation fake_;
  FakeWorkerDialog dialog_;
};

TEST_F(InstallRunTest, ProcessOrderPerKind) {
  struct Case {
    const char* name;
    std::array<std::uint8_t, 2> bytes;
    bool resource;
    std::vector<std::string> processes;
  };
  // Both MSI kinds run the pair of removals twice, a setup program once. In the second round
  // edition A gets the no-restart form for a database but the short form again for a wrapper,
  // while edition B has no-restart throughout.
  const Case cases[] = {
      {"MsiDatabase",
       {0xD0, 0xCF},
       false,
       {kRemoveAShort, kRemoveB, kRemoveANoRestart, kRemoveB,
        "msiexec: msiexec /package \"" + kPackageUtf8 + "\" /quiet /norestart INSTALLDIR=\"" + kFolder + "\" [held]"}},
      {"MsiWrapperExe",
       {'M', 'Z'},
       true,
       {kRemoveAShort, kRemoveB, kRemoveAShort, kRemoveB,
        "start: \"" + kPackageUtf8 + "\" /quiet INSTALLDIR=\"" + kFolder + "\" [held]"}},
      {"SetupExe", {'M', 'Z'}, false, {kRemoveAShort, kRemoveB, "start: \"" + kPackageUtf8 + "\" /S [held]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    Package().first_bytes = c.bytes;
    Package().msi_resource_129 = c.resource;
    EXPECT_EQ(Run(), InstallOutcome::kDone);
    EXPECT_EQ(Processes(), c.processes);
    // Each removal is waited for, without a time limit, before the next one.
    int waits = 0;
    for (std::size_t i = 0; i < fake_.journal.size(); ++i) {
      if (fake_.journal[i].find("/uninstall") != std::string::npos) {
        // Stops the test before the next line could read past the journal's end.
        ASSERT_LT(i + 1, fake_.journal.size());
        EXPECT_EQ(fake_.journal[i + 1], "wait");
        ++waits;
      }
    }
    // Every process but the last is a removal: 5 - 1 = 4 waits for the MSI kinds, 3 - 1 = 2 for
    // the setup program.
    EXPECT_EQ(waits, static_cast<int>(c.processes.size()) - 1);
    EXPECT_EQ(fake_.journal.front(), "hold " + kPackageUtf8);
    EXPECT_EQ(fake_.journal[1], "verify");
    EXPECT_EQ(fake_.journal.back(), "release");  // held until the installer has ended
  }
}

TEST_F(InstallRunTest, DoneRunShowsPage5AfterAFullBar) {
  fake_.installer_polls = 3;
  Package().first_bytes = {0xD0, 0xCF};
  EXPECT_EQ(Run(), InstallOutcome::kDone);
  EXPECT_EQ(InstallWorkerResult(InstallOutcome::kDone), 0u);
  // Three waits time out and give positions 1 to 3. The fourth finds the installer ended, and the
  // bar jumps to 140, the top of its range, before the page changes.
  EXPECT_EQ(dialog_.events, (std::vector<std::string>{"banner", "show-progress", "pos 0", "range 0 140", "pos 1",
                                                      "pos 2", "pos 3", "pos 140", "page 5"}));
  int deletes = 0;
  for (const auto& e : fake_.journal) deletes += e == kDeleteLink ? 1 : 0;
  EXPECT_EQ(deletes, 3);  // one per poll
}

TEST_F(InstallRunTest, LongInstallerAsksForOneBannerAtThe70thPoll) {
  fake_.installer_polls = 400;
  EXPECT_EQ(Run(), InstallOutcome::kDone);
  // One banner at the start of the run, one during the polling.
  EXPECT_EQ(dialog_.Count("banner"), 2);
  const auto it = std::find(dialog_.events.begin(), dialog_.events.end(), "pos 70");
  ASSERT_NE(it, dialog_.events.end());
  EXPECT_EQ(*(it + 1), "banner");
  // Positions keep counting past the bar's range of 140, and the last one sets it back to full.
  EXPECT_EQ(dialog_.Only("pos ").size(), 402u);  // 0, 1..400, 140
}

TEST_F(InstallRunTest, NoDesktopFolderDeletesNothing) {
  // Without a desktop folder there is no link path to build, yet the run must still succeed.
  fake_.desktop.reset();
  EXPECT_EQ(Run(), InstallOutcome::kDone);
  for (const auto& e : fake_.journal) EXPECT_EQ(e.rfind("delete", 0), std::string::npos);
}

TEST_F(InstallRunTest, RefusedPackagesRemoveAndStartNothing) {
  struct Case {
    const char* name;
    bool present;
    bool signature_ok;
    std::u16string signer;
    std::u16string trusted;
    bool refused;
  };
  // The signer must match the publisher exactly, including case. An empty publisher drops the name
  // check only; the signature itself must still hold.
  const Case cases[] = {
      {"Unsigned", true, false, u"ZANTU PC Utilities", u"ZANTU PC Utilities", true},
      {"ForeignSigner", true, true, u"Other Vendor Ltd", u"ZANTU PC Utilities", true},
      {"SignerDiffersInCase", true, true, u"zantu pc utilities", u"ZANTU PC Utilities", true},
      {"Missing", false, true, u"ZANTU PC Utilities", u"ZANTU PC Utilities", true},
      {"AnySignerWhenNoPublisherIsSet", true, true, u"Other Vendor Ltd", u"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    if (c.present) {
      Package().signature_ok = c.signature_ok;
      Package().signer = c.signer;
    } else {
      // With no package under the path the fake's Hold returns null, which has to end as a refusal
      // just like a bad signature.
      fake_.packages.clear();
    }
    const InstallOutcome outcome = Run(c.trusted, 2);
    if (!c.refused) {
      EXPECT_EQ(outcome, InstallOutcome::kDone);
      continue;
    }
    EXPECT_EQ(outcome, InstallOutcome::kRefused);
    EXPECT_EQ(InstallWorkerResult(outcome), 1u);
    // Not even the removals may have started, so a refused package leaves the user's earlier
    // edition installed.
    EXPECT_TRUE(fake_.started.empty());
    EXPECT_EQ(dialog_.events, (std::vector<std::string>{"banner", "failed 4", "message"}));
    EXPECT_EQ(dialog_.messages, std::vector<std::u16string>{InstallMessageText(InstallMessage::kPackageRefused, 2)});
  }
}

TEST_F(InstallRunTest, InstallerThatDoesNotStartShowsAMessageAndNoPage) {
  // The fake compares whole command lines, so this must equal what the run builds for a setup
  // program, quotes included.
  fake_.unstartable.insert(u"\"" + std::u16string(kPackage) + u"\" /S");
  EXPECT_EQ(Run(u"ZANTU PC Utilities", 4), InstallOutcome::kNotStarted);
  // No "show-progress" here: the progress display appears only once the installer has started.
  EXPECT_EQ(dialog_.events, (std::vector<std::string>{"banner", "failed 4", "message"}));
  EXPECT_EQ(dialog_.messages, std::vector<std::u16string>{InstallMessageText(InstallMessage::kCannotStart, 4)});
}

TEST_F(InstallRunTest, RemovalsThatDoNotStartAreNotNoticed) {
  // These are the only two removals of a setup program's run, so each Start gives null and there
  // is no process to wait for.
  fake_.unstartable.insert(EarlierEditionRemoval(kEarlierEditionA, RemovalForm::kShort).command_line);
  fake_.unstartable.insert(EarlierEditionRemoval(kEarlierEditionB, RemovalForm::kNoRestart).command_line);
  EXPECT_EQ(Run(), InstallOutcome::kDone);
  EXPECT_EQ(dialog_.events.back(), "page 5");
}

TEST_F(InstallRunTest, OnlySuccessExitCodesLeadToPage5) {
  struct Case {
    std::optional<std::uint32_t> code;
    bool done;
  };
  // Windows Installer uses 3010 for success with a restart needed and 1641 for success with a
  // restart begun, so both count as done. A missing code counts as failure.
  const Case cases[] = {{0, true},  {3010, true},  {1641, true},         {1603, false},
                        {1, false}, {1602, false}, {std::nullopt, false}};
  for (const Case& c : cases) {
    // 12345 only labels the case without a code in the trace.
    SCOPED_TRACE(c.code.value_or(12345));
    Reset();
    fake_.installer_exit_code = c.code;
    const InstallOutcome outcome = Run(u"ZANTU PC Utilities", 5);
    if (c.done) {
      EXPECT_EQ(outcome, InstallOutcome::kDone);
      EXPECT_EQ(dialog_.events.back(), "page 5");
      EXPECT_TRUE(dialog_.messages.empty());
      EXPECT_TRUE(dialog_.Only("failed").empty());
    } else {
      EXPECT_EQ(outcome, InstallOutcome::kFailed);
      EXPECT_EQ(InstallWorkerResult(outcome), 1u);
      EXPECT_TRUE(dialog_.Only("page").empty());
      // A failed run must not fill the bar, which would look like success.
      EXPECT_EQ(dialog_.Count("pos 140"), 0);
      ASSERT_EQ(dialog_.messages.size(), 1u);
      // When no exit code can be had, the text is built with 0xFFFFFFFF in its place.
      EXPECT_EQ(dialog_.messages[0],
                InstallMessageText(InstallMessage::kInstallerFailed, 5, c.code.value_or(0xFFFFFFFFu)));
      EXPECT_EQ(dialog_.events.back(), "message");
      EXPECT_EQ(dialog_.Only("failed"), std::vector<std::string>{"failed 4"});
    }
  }
}

}  // namespace
}  // namespace zantu
