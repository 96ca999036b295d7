// The ways out of the wizard under Wine: Cancel on the download, licence,
// installation and already-installed pages, the confirmed system close, and
// the small close box, which ends the wizard without the cancel path.
#include "wizard_session.h"
// After windows.h:
#include <commctrl.h>

namespace zantu::systest::wizard {
namespace {

constexpr wchar_t kProductKeyPath[] = L"Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
constexpr DWORD kInstallTimeoutMs = 120000;
constexpr int kInstallProgressMaximum = 140;
constexpr char kExitQuestion[] = "Do you want to exit?";

std::optional<DWORD> MainDlgMode() { return ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"MainDlgMode"); }

class WizardExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetInstallerState();
    UninstallTestProduct();
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    scratch_ = MakeScratchDir(std::wstring(name.begin(), name.end()));
    packages_before_ = PackageFiles();
  }
  void TearDown() override {
    wizard_.Kill();
    if (!uninstall_key_.empty()) DeleteTree(HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + L"\\" + uninstall_key_);
    UninstallTestProduct();
    for (const auto& file : NewFiles(packages_before_)) DeleteFileW(file.c_str());
  }

  HWND Start(const std::wstring& path) {
    caption_ = BaseName(path);
    wizard_ = ChildProcess::Start(path);
    return wizard_.started() ? WaitForWizard(wizard_.id()) : nullptr;
  }
  HWND StartServed(PackageServer& server) {
    const std::wstring copy = StampedInstaller(scratch_, L"exit", L"DOWNLOAD_LINK=" + server.Address());
    return copy.empty() ? nullptr : Start(copy);
  }
  bool Ended() { return wizard_.WaitForExit(kDefaultTimeoutMs); }

  std::wstring scratch_;
  std::wstring caption_;
  std::wstring uninstall_key_;
  std::set<std::wstring> packages_before_;
  ChildProcess wizard_;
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
    const auto added = NewFiles(packages_before_);
    if (added.size() != 1) return false;
    partial = added.front();
    return FileSize(partial) > 0;
  })) << "no partial package written";

  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 2u);
  EXPECT_FALSE(FileExists(partial));
}

TEST_F(WizardExitTest, CancelOnTheLicencePageKeepsTheDownloadedPackage) {
  PackageServer server(std::string(1000, 'p'));
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 3u);
  const auto added = NewFiles(packages_before_);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(ReadFileBytes(added.front()), std::string(1000, 'p'));
}

// Cancel while Windows Installer runs: the wizard ends at once, the package
// stays, and the installation carries on to its end without the wizard.
TEST_F(WizardExitTest, CancelDuringTheInstallationLeavesTheInstallerRunning) {
  const std::string package = ReadFileBytes(PackageSource(L"product-signed.msi"));
  ASSERT_FALSE(package.empty()) << "the test packages are missing: run tests/fixtures/make_packages.sh first";
  PackageServer server(package);
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  const std::wstring folder = scratch_ + L"\\Cancelled Install\\ZANTU PC Utilities\\ZANTU PC Cleaner";
  SetText(GetDlgItem(dialog, IDC_FOLDER), folder);
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 4));
  // The worker gives the progress bar the installation's range once the
  // installer has been started.
  ASSERT_TRUE(WaitUntil(
      [&] { return SendMessageW(GetDlgItem(dialog, IDC_PROGRESS), PBM_GETRANGE, FALSE, 0) == kInstallProgressMaximum; },
      kInstallTimeoutMs))
      << "the installer was not started";

  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 4u);
  const auto added = NewFiles(packages_before_);
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(ReadFileBytes(added.front()), package);
  EXPECT_TRUE(WaitUntil([&] { return FileExists(folder + L"\\installed.txt") && ProductInstalled(kTestProductCode); },
                        kInstallTimeoutMs))
      << "the installation did not go on";
}

TEST_F(WizardExitTest, CancelOnTheAlreadyInstalledPage) {
  uninstall_key_ = L"ZantuWizardExitTest";
  const std::wstring key = std::wstring(kUninstallKey) + L"\\" + uninstall_key_;
  ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, key, L"DisplayName", L"ZANTU PC Cleaner"));
  ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, key, L"UninstallString", L"MsiExec.exe /X{0}"));
  HWND dialog = Start(InstallerPath());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 8));
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(Ended());
  EXPECT_EQ(MainDlgMode().value_or(0), 8u);
}

TEST_F(WizardExitTest, ConfirmedSystemCloseOnTheLanguagePageTakesTheCancelPath) {
  HWND dialog = Start(InstallerPath());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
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
  HWND dialog = Start(InstallerPath());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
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

// The close box ends the wizard at once: no "MainDlgMode", and the partial
// package of a running download is left where it is.
TEST_F(WizardExitTest, CloseBoxEndsWithoutTheCancelPath) {
  PackageServer server(std::string(1 << 20, 'p'), /*held=*/true);
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 2));
  ASSERT_TRUE(WaitUntil([&] { return NewFiles(packages_before_).size() == 1; }));

  ClickControl(dialog, IDC_CLOSE_BOX);
  HWND box = WaitForDialog(wizard_.id(), caption_);
  ASSERT_NE(box, nullptr);
  AnswerMessageBox(box, IDYES);
  ASSERT_TRUE(Ended());
  EXPECT_FALSE(MainDlgMode().has_value());
  EXPECT_EQ(NewFiles(packages_before_).size(), 1u);
}

}  // namespace
}  // namespace zantu::systest::wizard
