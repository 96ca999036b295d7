// One installation from start to end under Wine: English, the real download
// of a signed package from the loopback server, the licence, a folder with
// blanks, the real installation by Wine's msiexec, the options page, then
// Finish (or Skip) with the desktop link, the start-up entry, the stored
// settings and the thank-you page.
#include "support/http_handler.h"
#include "support/shell_link_reader.h"

#include "wizard_session.h"

namespace zantu::systest::wizard {
namespace {

constexpr wchar_t kProductKeyPath[] = L"Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
constexpr wchar_t kRunOnceValue[] = L"ZANTU PC Cleaner Windows service";
constexpr DWORD kInstallTimeoutMs = 120000;

class WizardFullRunTest : public InstallerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    InstallerTest::SetUp();
    UninstallTestProduct();
    // The shell's "open" of an http address runs the recorder, which writes
    // its command line to the log named in its environment (inherited from
    // here through the installer).
    log_ = scratch_ + L"\\opened.txt";
    SetEnvironmentVariableW(L"ZANTU_RECORDER_LOG", log_.c_str());
    http_handler_ = std::make_unique<ScopedHttpHandler>(L"\"" + FixturePath(L"command_recorder.exe") + L"\" \"%1\"");
    ASSERT_TRUE(http_handler_->registered());
  }
  void TearDown() override {
    InstallerTest::TearDown();
    http_handler_.reset();
    SetEnvironmentVariableW(L"ZANTU_RECORDER_LOG", nullptr);
    UninstallTestProduct();
    CoUninitialize();
  }

  // Language page to options page, for real; the folder given as Browse
  // would give it. Returns the dialog on page 5, or null.
  HWND InstallUpToTheOptionsPage(PackageServer& server, const std::wstring& folder) {
    const std::wstring copy = StampedInstaller(scratch_, L"full", L"DOWNLOAD_LINK=" + server.Address());
    if (copy.empty()) return nullptr;
    wizard_ = ChildProcess::Start(copy);
    HWND dialog = WaitForWizard(wizard_.id());
    if (!dialog || !WaitForPage(dialog, 1)) return nullptr;
    ClickControl(dialog, IDC_LANG_ENGLISH);
    if (!WaitForPage(dialog, 3)) return nullptr;
    SetText(GetDlgItem(dialog, IDC_FOLDER), folder);
    ClickControl(dialog, IDC_NEXT);
    if (!WaitForPage(dialog, 4)) return nullptr;
    if (!WaitForPage(dialog, 5, kInstallTimeoutMs)) {
      ADD_FAILURE() << "no options page; shown " << ShownPage(dialog);
      return nullptr;
    }
    return dialog;
  }

  std::string OpenedLog() { return ReadFileBytes(log_); }

  std::wstring log_;
  std::unique_ptr<ScopedHttpHandler> http_handler_;
};

TEST_F(WizardFullRunTest, InstallsFromTheLoopbackServerAndFinishes) {
  const std::string package = ReadFileBytes(PackageSource(L"product-signed.msi"));
  ASSERT_FALSE(package.empty()) << "the test packages are missing: run tests/fixtures/make_packages.sh first";
  PackageServer server(package);
  const std::wstring folder = scratch_ + L"\\Program Files With Blanks\\ZANTU PC Utilities\\ZANTU PC Cleaner";
  HWND dialog = InstallUpToTheOptionsPage(server, folder);
  ASSERT_NE(dialog, nullptr);

  EXPECT_EQ(server.requests(), 1u);
  EXPECT_TRUE(FileExists(folder + L"\\installed.txt"));
  EXPECT_TRUE(ProductInstalled(kTestProductCode));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKeyPath, L"installfolder").value_or(L""), folder);

  // The desktop option applies at once: off deletes the link, on makes it.
  PressButton(dialog, IDC_OPTION_SHORTCUT);
  ASSERT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_OPTION_SHORTCUT); }));
  PressButton(dialog, IDC_OPTION_SHORTCUT);
  ASSERT_TRUE(WaitUntil([&] { return FileExists(CommonDesktopLink()); }));
  EXPECT_EQ(LinkTarget(CommonDesktopLink()), folder + L"\\ZANTU PC Cleaner.exe");
  // The tray option twice: back to checked, "Tray" 1.
  PressButton(dialog, IDC_OPTION_TRAY);
  PressButton(dialog, IDC_OPTION_TRAY);
  ASSERT_TRUE(Fence(wizard_.id(), dialog));
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Tray").value_or(99), 1u);

  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 6));
  ClickControl(dialog, IDC_NEXT);  // "Finish", with no name and no e-mail: no report
  ASSERT_TRUE(wizard_.WaitForExit(kDefaultTimeoutMs));
  EXPECT_EQ(packages_.Added(), std::vector<std::wstring>{}) << "the package goes with the program";

  EXPECT_FALSE(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"MainDlgMode").has_value());
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language").value_or(99), 1u);
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Baloon").value_or(99), 1u);
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kRunOnceKey, kRunOnceValue).value_or(L""),
            L"\"" + folder + L"\\ZANTU PC Cleaner.exe\" -h");
  EXPECT_TRUE(FileExists(CommonDesktopLink()));
  ASSERT_TRUE(WaitUntil([&] { return !OpenedLog().empty(); })) << "no thank-you page opened";
  EXPECT_NE(OpenedLog().find("http://www.zantu.example/thankyou.aspx?lang=en"), std::string::npos) << OpenedLog();
}

// Skip on the contact page finishes the installation too, without a report:
// the options are applied (here: no link, no start-up entry) and the
// thank-you page opens.
TEST_F(WizardFullRunTest, SkipFinishesWithTheOptionsAsChosen) {
  const std::string package = ReadFileBytes(PackageSource(L"product-signed.msi"));
  ASSERT_FALSE(package.empty()) << "the test packages are missing: run tests/fixtures/make_packages.sh first";
  PackageServer server(package);
  const std::wstring folder = scratch_ + L"\\Skipped Contact\\ZANTU PC Utilities\\ZANTU PC Cleaner";
  HWND dialog = InstallUpToTheOptionsPage(server, folder);
  ASSERT_NE(dialog, nullptr);

  PressButton(dialog, IDC_OPTION_SHORTCUT);
  PressButton(dialog, IDC_OPTION_MONITORING);
  ASSERT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_OPTION_MONITORING); }));
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 6));
  ClickControl(dialog, IDC_CANCEL_BUTTON);  // "Skip"
  ASSERT_TRUE(wizard_.WaitForExit(kDefaultTimeoutMs));
  EXPECT_EQ(packages_.Added(), std::vector<std::wstring>{}) << "the package goes with the program";

  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"MainDlgMode").value_or(0), 6u);
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Baloon").value_or(99), 0u);
  EXPECT_FALSE(ReadString(HKEY_CURRENT_USER, kRunOnceKey, kRunOnceValue).has_value());
  EXPECT_FALSE(FileExists(CommonDesktopLink()));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKeyPath, L"installfolder").value_or(L""), folder);
  ASSERT_TRUE(WaitUntil([&] { return !OpenedLog().empty(); })) << "no thank-you page opened";
  EXPECT_NE(OpenedLog().find("thankyou.aspx?lang=en"), std::string::npos) << OpenedLog();
}

}  // namespace
}  // namespace zantu::systest::wizard
