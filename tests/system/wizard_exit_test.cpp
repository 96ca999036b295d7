// The ways out of the wizard under Wine: Cancel on the download, licence and
// already-installed pages, the confirmed system close, and the small close
// box, which ends the wizard without the cancel path; none of them while the
// installer runs on the installation page.
#include "wizard_session.h"

#include "config/network_bounds.h"

namespace zantu::systest::wizard {
namespace {

constexpr wchar_t kProductKeyPath[] = L"Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
constexpr DWORD kInstallTimeoutMs = 120000;
constexpr char kExitQuestion[] = "Do you want to exit?";

std::optional<DWORD> MainDlgMode() { return ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"MainDlgMode"); }

class WizardExitTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    UninstallTestProduct();
  }
  void TearDown() override {
    InstallerTest::TearDown();
    if (!uninstall_key_.empty()) DeleteTree(HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + L"\\" + uninstall_key_);
    UninstallTestProduct();
  }

  HWND Start(const std::wstring& path) {
    caption_ = BaseName(path);
    wizard_ = ChildProcess::Start(path);
    return wizard_.started() ? WaitForWizard(wizard_.id()) : nullptr;
  }
  // Starts the installer and waits until it shows the page; null when it
  // shows no wizard or not that page.
  HWND StartOnPage(int page) {
    HWND dialog = Start(InstallerPath());
    return dialog && WaitForPage(dialog, page) ? dialog : nullptr;
  }
  HWND StartServed(PackageServer& server) {
    const std::wstring copy = StampedInstaller(scratch_, L"exit", L"DOWNLOAD_LINK=" + server.Address());
    return copy.empty() ? nullptr : Start(copy);
  }
  bool Ended() { return wizard_.WaitForExit(kDefaultTimeoutMs); }

  std::wstring caption_;
  std::wstring uninstall_key_;
};

TEST_F(WizardExitTest, CancelDuringTheDownloadDeletesThePartialPackage) {
  PackageServer server(std::string(1 << 20, 'p'), /*held=*/true);
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 2));
  std::wstring partial;
  ASSERT_TRUE(WaitUntil([&] {
    const auto added = packages_.Added();
    if (added.size() != 1) return false;
    partial = added.front();
    return FileSize(partial) > 0;
  })) << "no partial package written";

  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 2u);
  EXPECT_FALSE(FileExists(partial));
}

// A download that stops in the middle of the body, with the stall bound
// shortened for the test: both attempts wait the bound, then the message
// comes; the wizard stays on page 2 and Cancel still ends it at once.
TEST_F(WizardExitTest, StalledDownloadEndsWithTheMessageAndCancelStaysFast) {
  constexpr DWORD kStallMs = 2000;
  // Connection set-up, the message box, the scheduler.
  constexpr ULONGLONG kSlackMs = 4000;
  constexpr ULONGLONG kCancelMostMs = 3000;
  SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(kShortenDownloadStallVariable),
                          std::to_wstring(kStallMs).c_str());
  PackageServer server(std::string(1 << 20, 'p'), /*held=*/true);
  HWND dialog = StartServed(server);
  SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(kShortenDownloadStallVariable), nullptr);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  const ULONGLONG start = GetTickCount64();
  ClickControl(dialog, IDC_LANG_ENGLISH);
  HWND box = WaitForDialog(wizard_.id(), caption_, 2 * kStallMs + kSlackMs);
  ASSERT_NE(box, nullptr) << "no message within " << 2 * kStallMs + kSlackMs << " ms";
  const ULONGLONG took = GetTickCount64() - start;
  EXPECT_GE(took, 2 * kStallMs - 100);
  EXPECT_FALSE(MessageBoxText(box).empty());
  EXPECT_EQ(server.requests(), 2u);
  AnswerMessageBox(box, IDOK);
  EXPECT_EQ(ShownPage(dialog), 2);

  const ULONGLONG cancelled = GetTickCount64();
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_LE(GetTickCount64() - cancelled, kCancelMostMs);
  EXPECT_EQ(MainDlgMode().value_or(0), 2u);
}

// A second click on a language button queued behind the first one finds the
// download page and does nothing there.
TEST_F(WizardExitTest, SecondQuickClickOnALanguageButtonDoesNothing) {
  PackageServer server(std::string(1 << 20, 'p'), /*held=*/true);
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 2));
  ASSERT_TRUE(Fence(wizard_.id(), dialog));
  EXPECT_EQ(ShownPage(dialog), 2);
  EXPECT_EQ(server.requests(), 1u);
}

// The complete package survives the cancel path, but not the end of the
// program: nothing is left in the temporary folder.
TEST_F(WizardExitTest, CancelOnTheLicencePageLeavesNoPackageBehind) {
  PackageServer server(std::string(1000, 'p'));
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  const auto added = packages_.Added();
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(ReadFileBytes(added.front()), std::string(1000, 'p'));
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 3u);
  EXPECT_EQ(packages_.Added(), std::vector<std::wstring>{});
  EXPECT_FALSE(FileExists(added.front().substr(0, added.front().find_last_of(L'\\')))) << "its private folder";
}

// While the installer runs, none of the three ways out is offered: Cancel and
// the close box are disabled, and Cancel, the system close and the close box
// that reach the dialog anyway do nothing (no question, no end). The wizard
// goes on to the options page when the installer ends, and Cancel is offered
// again there. The package is the command recorder, which plays an installer
// that runs for a few seconds (it waits for a file nobody deletes).
TEST_F(WizardExitTest, NoWayOutWhileTheInstallerRuns) {
  constexpr wchar_t kInstallerRunMs[] = L"6000";
  const std::string package = ReadFileBytes(PackageSource(L"setup-signed.exe"));
  ASSERT_FALSE(package.empty()) << "the test packages are missing: run tests/fixtures/make_packages.sh first";
  const std::wstring log = scratch_ + L"\\installer.txt";
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LOG", log.c_str());
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK", (scratch_ + L"\\kept.lnk").c_str());
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK_WAIT_MS", kInstallerRunMs);
  PackageServer server(package);
  HWND dialog = StartServed(server);
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LOG", nullptr);
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK", nullptr);
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK_WAIT_MS", nullptr);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 4));
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(log).find("/S") != std::string::npos; }, kInstallTimeoutMs))
      << "the installer was not started";

  EXPECT_FALSE(ControlEnabled(dialog, IDC_CANCEL_BUTTON));
  EXPECT_FALSE(ControlEnabled(dialog, IDC_CLOSE_BOX));
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  PostSystemClose(dialog);
  ClickControl(dialog, IDC_CLOSE_BOX);
  ASSERT_TRUE(WaitForPage(dialog, 5, kInstallTimeoutMs)) << "shown " << ShownPage(dialog);
  EXPECT_NE(ReadFileBytes(log).find("link kept"), std::string::npos) << "the installer did not run to its end";
  EXPECT_EQ(FindProcessDialog(wizard_.id(), L"Close Window"), nullptr);
  EXPECT_EQ(FindProcessDialog(wizard_.id(), caption_), nullptr);
  EXPECT_FALSE(MainDlgMode().has_value()) << "the cancel path ran";
  ASSERT_TRUE(WaitUntil([&] { return ControlEnabled(dialog, IDC_CANCEL_BUTTON); }));
  EXPECT_TRUE(ControlEnabled(dialog, IDC_CLOSE_BOX));
  EXPECT_TRUE(wizard_.running());
}

TEST_F(WizardExitTest, CancelOnTheAlreadyInstalledPage) {
  uninstall_key_ = L"ZantuWizardExitTest";
  const std::wstring key = std::wstring(kUninstallKey) + L"\\" + uninstall_key_;
  ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, key, L"DisplayName", L"ZANTU PC Cleaner"));
  ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, key, L"UninstallString", L"MsiExec.exe /X{0}"));
  HWND dialog = StartOnPage(8);
  ASSERT_NE(dialog, nullptr) << "no wizard on page 8";
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 8u);
}

TEST_F(WizardExitTest, ConfirmedSystemCloseOnTheLanguagePageTakesTheCancelPath) {
  HWND dialog = StartOnPage(1);
  ASSERT_NE(dialog, nullptr) << "no wizard on page 1";
  PostSystemClose(dialog);
  HWND box = WaitForDialog(wizard_.id(), L"Close Window");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Narrow(MessageBoxText(box)), kExitQuestion);
  EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
  AnswerMessageBox(box, IDYES);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 1u);
}

TEST_F(WizardExitTest, NoInEitherQuestionChangesNothing) {
  HWND dialog = StartOnPage(1);
  ASSERT_NE(dialog, nullptr) << "no wizard on page 1";
  ASSERT_TRUE(Fence(wizard_.id(), dialog));  // the system close question, answered No

  ClickControl(dialog, IDC_CLOSE_BOX);
  HWND box = WaitForDialog(wizard_.id(), caption_);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Narrow(MessageBoxText(box)), kExitQuestion);
  AnswerMessageBox(box, IDNO);
  ASSERT_TRUE(WaitUntil([&] { return FindProcessDialog(wizard_.id(), caption_) == nullptr; }));
  ASSERT_TRUE(Fence(wizard_.id(), dialog));

  EXPECT_TRUE(wizard_.running());
  EXPECT_EQ(ShownPage(dialog), 1);
  EXPECT_FALSE(MainDlgMode().has_value());
}

// The close box ends the wizard at once: no "MainDlgMode"; the partial
// package of a running download goes with the program.
TEST_F(WizardExitTest, CloseBoxEndsWithoutTheCancelPath) {
  PackageServer server(std::string(1 << 20, 'p'), /*held=*/true);
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 2));
  ASSERT_TRUE(WaitUntil([&] { return packages_.Added().size() == 1; }));

  ClickControl(dialog, IDC_CLOSE_BOX);
  HWND box = WaitForDialog(wizard_.id(), caption_);
  ASSERT_NE(box, nullptr);
  AnswerMessageBox(box, IDYES);
  ASSERT_TRUE(Ended());
  EXPECT_FALSE(MainDlgMode().has_value());
  EXPECT_EQ(packages_.Added(), std::vector<std::wstring>{});
}

}  // namespace
}  // namespace zantu::systest::wizard
