// What a screen reader reads of the wizard, from another process, through
// Microsoft Active Accessibility: on every page, every visible control has
// its name in the wizard's language, its role and its state. With both
// system settings off: the names are there in every mode.
#include <windows.h>
// After windows.h:
#include <commctrl.h>
#include <oleacc.h>

#include <map>
#include <vector>

#include "support/accessible_reader.h"
#include "support/keyboard_input.h"
#include "wizard_session.h"

namespace zantu::systest::wizard {
namespace {

// Two minutes, well above WaitUntil's default of 20 seconds, for the steps that depend on the
// package running.
constexpr DWORD kInstallTimeoutMs = 120000;
// The name is the control's own text, whatever it is now (a disk-space
// figure, the long texts of the contact page), and it is not empty.
constexpr wchar_t kOwnText[] = L"*";
constexpr DWORD kFocusable = STATE_SYSTEM_FOCUSABLE;
constexpr DWORD kUnavailable = STATE_SYSTEM_UNAVAILABLE;
constexpr DWORD kReadOnly = STATE_SYSTEM_READONLY;
constexpr DWORD kChecked = STATE_SYSTEM_CHECKED;

// One control as a page should show it. CheckPage compares the state for equality, not bit by bit,
// so an extra flag fails as much as a missing one.
struct Expected {
  int id;
  std::wstring name;
  LONG role;
  DWORD state;  // without STATE_SYSTEM_FOCUSED, which is checked on its own
};

Expected Button(int id, const std::wstring& name, bool enabled = true) {
  // A disabled button is expected to lose the focusable flag as well as gain the unavailable one.
  return {id, name, ROLE_SYSTEM_PUSHBUTTON, enabled ? kFocusable : kUnavailable};
}
Expected Text(int id, const std::wstring& name = kOwnText) { return {id, name, ROLE_SYSTEM_STATICTEXT, kReadOnly}; }
// Boxes are expected to be ticked, so a page with boxes has to be checked before the test clears
// one.
Expected Box(int id, const std::wstring& name) { return {id, name, ROLE_SYSTEM_CHECKBUTTON, kFocusable | kChecked}; }
// The extra flags are added to focusable: a read-only field can still take the focus, unlike a
// static text.
Expected Field(int id, const std::wstring& name, DWORD more = 0) {
  return {id, name, ROLE_SYSTEM_TEXT, kFocusable | more};
}
Expected Close(bool enabled = true) { return Button(IDC_CLOSE_BOX, L"Close", enabled); }

const std::wstring kDownloading = L"Downloading ZANTU PC Cleaner \u2026 Please wait!";
const std::wstring kInstalling = L"Installing ZANTU PC Cleaner \u2026 Please wait!";

// The identifiers of the dialog's visible children.
std::vector<int> VisibleControls(HWND dialog) {
  std::vector<int> ids;
  // Walks the direct children only; a control inside another control is not listed.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) ids.push_back(GetDlgCtrlID(child));
  return ids;
}

// The percentage the bar shows, from its own position and range.
std::wstring ShownPercentage(HWND bar) {
  // PBM_GETRANGE returns the low limit for TRUE and the high one for FALSE. The two must differ,
  // as their distance is the divisor below.
  const auto low = static_cast<double>(static_cast<int>(SendMessageW(bar, PBM_GETRANGE, TRUE, 0)));
  const auto high = static_cast<double>(static_cast<int>(SendMessageW(bar, PBM_GETRANGE, FALSE, 0)));
  const double fraction =
      (static_cast<double>(static_cast<int>(SendMessageW(bar, PBM_GETPOS, 0, 0))) - low) / (high - low);
  // Adding 0.5 before the cut rounds to the nearest whole number: position 457 in a range of 0 to
  // 1000 gives 45.7, then 46.2, and so "46%".
  return std::to_wstring(static_cast<int>(fraction * 100 + 0.5)) + L"%";
}

// Every visible control is expected, and each reads as expected.
void CheckPage(HWND dialog, int page, const std::vector<Expected>& expected) {
  SCOPED_TRACE("page " + std::to_string(page));
  // A failed ASSERT leaves only this function; the calling test goes on with its next line.
  ASSERT_EQ(ShownPage(dialog), page);
  // The map points into the caller's list and serves the first direction, from shown to expected.
  // The loop after it goes the other way, from expected to shown, so neither an extra nor a
  // missing control passes.
  std::map<int, const Expected*> by_id;
  for (const Expected& e : expected) by_id[e.id] = &e;
  for (const int id : VisibleControls(dialog)) EXPECT_TRUE(by_id.count(id)) << "control " << id << " is not expected";
  for (const Expected& e : expected) {
    const HWND control = GetDlgItem(dialog, e.id);
    EXPECT_TRUE(IsWindowVisible(control)) << "control " << e.id << " is not shown";
    const AccessibleRead read = ReadAccessible(control);
    ASSERT_TRUE(read.ok) << "control " << e.id << ": no accessible object";
    // A picture that only decorates has no name; everything else has one.
    const std::wstring name = e.name == kOwnText ? ControlText(control) : e.name;
    // Catches a control whose own text is empty: with kOwnText, the comparison of names below
    // would otherwise accept two empty strings.
    EXPECT_EQ(name.empty(), e.role == ROLE_SYSTEM_GRAPHIC) << "control " << e.id;
    EXPECT_EQ(read.name, name) << "control " << e.id;
    EXPECT_EQ(read.role, e.role) << "control " << e.id;
    // The focus flag is masked out here because it depends on where the focus happens to be. The
    // next check compares it with the window that really has the focus, so a control may neither
    // claim it wrongly nor hide it.
    EXPECT_EQ(read.state & ~STATE_SYSTEM_FOCUSED, e.state) << "control " << e.id;
    EXPECT_EQ((read.state & STATE_SYSTEM_FOCUSED) != 0, FocusedWindow(dialog) == control) << "control " << e.id;
    if (e.role == ROLE_SYSTEM_PROGRESSBAR) {
      EXPECT_EQ(read.value, ShownPercentage(control)) << "control " << e.id;
    }
  }
}

// Keeps COM initialised around the base fixture, on the thread that reads the accessible objects.
// Start gives each test its own stamped installer, aimed at the package server that test has made.
class WizardAccessibilityTest : public InstallerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    InstallerTest::SetUp();
  }
  void TearDown() override {
    InstallerTest::TearDown();
    // Runs after every test, even one stopped by a failed ASSERT, so the faked installation can't
    // send a later wizard to the already-installed page.
    DeleteTree(HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + L"\\" + kEarlierInstallation);
    CoUninitialize();
  }
  HWND Start(const PackageServer& server) {
    const std::wstring copy = StampedInstaller(scratch_, L"accessibility", L"DOWNLOAD_LINK=" + server.Address());
    if (copy.empty()) return nullptr;
    // The process has to be kept in the member: a local ChildProcess would kill the wizard when
    // Start returns.
    wizard_ = ChildProcess::Start(copy);
    return wizard_.started() ? WaitForWizard(wizard_.id()) : nullptr;
  }

  static constexpr wchar_t kEarlierInstallation[] = L"ZantuAccessibilityTest";
};

// The pages in their order, through a real download and a package that plays
// an installer running for a few seconds, so the installation page can be
// read while it runs.
TEST_F(WizardAccessibilityTest, EveryVisibleControlOfEveryPageHasItsNameRoleAndState) {
  const std::string package = ReadFileBytes(PackageSource(L"setup-signed.exe"));
  ASSERT_FALSE(package.empty()) << "the test packages are missing: run tests/fixtures/make_packages.sh first";
  const std::wstring log = scratch_ + L"\\installer.txt";
  // The wizard inherits these variables when it is created and passes its environment on to the
  // package it starts, so they must be set before Start.
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LOG", log.c_str());
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK", (scratch_ + L"\\kept.lnk").c_str());
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK_WAIT_MS", L"4000");
  PackageServer server(package, /*held=*/true);
  HWND dialog = Start(server);
  // Cleared before the ASSERT on the dialog, so they don't linger in the test process even when
  // the start failed. The running wizard keeps its own copy.
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LOG", nullptr);
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK", nullptr);
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK_WAIT_MS", nullptr);
  ASSERT_NE(dialog, nullptr);

  ASSERT_TRUE(WaitForPage(dialog, 1));
  // German and Spanish are expected to be disabled here, while the other three languages can be
  // chosen.
  CheckPage(dialog, 1,
            {Button(IDC_LANG_ENGLISH, L"Continue in English"), Button(IDC_LANG_GERMAN, L"Weiter auf Deutsch", false),
             Button(IDC_LANG_SPANISH, L"Continuar en espa\u00F1ol", false),
             Button(IDC_LANG_FRENCH, L"Continuer en fran\u00E7ais"), Button(IDC_LANG_ITALIAN, L"Continua in italiano"),
             Close()});

  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 2));
  // The server holds back the rest of the package until Release, so the download can't finish and
  // page 2 stays while it is read.
  ASSERT_TRUE(WaitUntil([&] { return server.sent_first_half(); }));
  // Kept apart because pages 2 and 4 share these two buttons; only Cancel and the close box
  // differ, enabled during the download and disabled during the installation.
  const std::vector<Expected> navigation_off = {Button(IDC_NEXT, L"Next", false), Button(IDC_BACK, L"Previous", false)};
  std::vector<Expected> download = navigation_off;
  download.insert(download.end(), {Button(IDC_CANCEL_BUTTON, L"Cancel"),
                                   {IDC_PROGRESS, kDownloading, ROLE_SYSTEM_PROGRESSBAR, kReadOnly},
                                   Text(IDC_DOWNLOAD_LABEL, kDownloading),
                                   {IDC_BANNER, L"", ROLE_SYSTEM_GRAPHIC, kReadOnly},
                                   Close()});
  CheckPage(dialog, 2, download);

  server.Release();
  ASSERT_TRUE(WaitForPage(dialog, 3));
  // A caption and the control it describes are separate entries with the same name: the static
  // text reads it as its own, the field or box takes it over. The free space varies by machine, so
  // it is compared with the text shown.
  CheckPage(
      dialog, 3,
      {Button(IDC_NEXT, L"Next"), Button(IDC_BACK, L"Previous"), Button(IDC_CANCEL_BUTTON, L"Cancel"),
       Field(IDC_LICENCE, L"License Agreement", kReadOnly), Box(IDC_ACCEPT, L"I accept this License Agreement"),
       Text(IDC_ACCEPT_TEXT, L"I accept this License Agreement"), Field(IDC_FOLDER, L"Destination folder:", kReadOnly),
       Button(IDC_BROWSE, L"Browse..."), Text(IDC_FOLDER_CAPTION, L"Destination folder:"),
       Text(IDC_FOLDER_HINT, L"Press Browse to change destination folder"),
       Text(IDC_SPACE_AVAILABLE_CAPTION, L"Space available:"), Text(IDC_SPACE_AVAILABLE),
       Text(IDC_SPACE_REQUIRED_CAPTION, L"Space Required:"), Text(IDC_SPACE_REQUIRED, L"14 MB"), Close()});
  // The path is the field's value, while its name stays the caption.
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_FOLDER)).value, DefaultFolder());

  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 4));
  // The log may not exist yet; ReadFileBytes then returns an empty string and the polling goes on.
  // Finding "/S" shows that the package has started and recorded its arguments.
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(log).find("/S") != std::string::npos; }, kInstallTimeoutMs))
      << "the installer was not started";
  // The page can appear before its buttons have changed, so the disabled Cancel is awaited before
  // the whole page is compared.
  ASSERT_TRUE(WaitUntil([&] { return !ControlEnabled(dialog, IDC_CANCEL_BUTTON); }));
  std::vector<Expected> installation = navigation_off;
  installation.insert(installation.end(), {Button(IDC_CANCEL_BUTTON, L"Cancel", false),
                                           {IDC_PROGRESS, kInstalling, ROLE_SYSTEM_PROGRESSBAR, kReadOnly},
                                           Text(IDC_INSTALL_LABEL, kInstalling),
                                           {IDC_BANNER, L"", ROLE_SYSTEM_GRAPHIC, kReadOnly},
                                           Close(false)});
  CheckPage(dialog, 4, installation);

  ASSERT_TRUE(WaitForPage(dialog, 5, kInstallTimeoutMs)) << "shown " << ShownPage(dialog);
  // Cancel was disabled during the installation; page 5 is read only once it is enabled again.
  ASSERT_TRUE(WaitUntil([&] { return ControlEnabled(dialog, IDC_CANCEL_BUTTON); }));
  CheckPage(
      dialog, 5,
      {Button(IDC_NEXT, L"Next"), Button(IDC_BACK, L"Previous", false), Button(IDC_CANCEL_BUTTON, L"Cancel"),
       Box(IDC_OPTION_SHORTCUT, L"Add Desktop Shortcut"), Box(IDC_OPTION_TRAY, L"Add System Tray Icon"),
       Box(IDC_OPTION_MONITORING, L"Add Monitoring and reminder services"),
       Box(IDC_OPTION_UPDATES, L"Check for updates automatically"),
       Text(IDC_OPTION_SHORTCUT_TEXT, L"Add Desktop Shortcut"), Text(IDC_OPTION_TRAY_TEXT, L"Add System Tray Icon"),
       Text(IDC_OPTION_MONITORING_TEXT, L"Add Monitoring and reminder services"),
       Text(IDC_OPTION_UPDATES_TEXT, L"Check for updates automatically"), Close()});
  // An unchecked box reads as unchecked.
  PressButton(dialog, IDC_OPTION_TRAY);
  // The wizard handles the click in its own process, so the new state is awaited before it is
  // read.
  ASSERT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_OPTION_TRAY); }));
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_OPTION_TRAY)).state & kChecked, 0u);

  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 6));
  // Typed before the page is checked, so the check also proves that the name stays "Name" and does
  // not turn into the field's contents.
  SetText(GetDlgItem(dialog, IDC_NAME), L"Jane");
  CheckPage(dialog, 6,
            {Button(IDC_NEXT, L"Finish"), Button(IDC_BACK, L"Previous", false), Button(IDC_CANCEL_BUTTON, L"Skip"),
             Field(IDC_NAME, L"Name"), Field(IDC_EMAIL, L"E-mail"), Text(IDC_NAME_CAPTION, L"Name"),
             Text(IDC_EMAIL_CAPTION, L"E-mail"), Text(IDC_CONTACT_HEADING), Text(IDC_PRIVACY_NOTE),
             Text(IDC_CONTACT_INVITATION), Text(IDC_UPGRADE_NOTICE), Close()});
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_NAME)).value, L"Jane");
  // An empty field is expected to report no value at all, which differs from an empty string.
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_EMAIL)).value, std::nullopt);
}

TEST_F(WizardAccessibilityTest, TheAlreadyInstalledPage) {
  // The uninstall entry must be in the registry before the wizard starts; the first page awaited
  // is then 8, with no language chosen.
  const std::wstring key = std::wstring(kUninstallKey) + L"\\" + kEarlierInstallation;
  ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, key, L"DisplayName", L"ZANTU PC Cleaner"));
  ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, key, L"UninstallString", L"MsiExec.exe /X{0}"));
  PackageServer server(std::string(1000, 'p'));
  HWND dialog = Start(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 8));
  CheckPage(dialog, 8,
            {Button(IDC_NEXT, L"Next"), Button(IDC_BACK, L"Previous", false), Button(IDC_CANCEL_BUTTON, L"Cancel"),
             Text(IDC_ALREADY_INSTALLED, L"ZANTU PC Cleaner is already installed on your computer."),
             Text(IDC_ALREADY_INSTALLED_HINT), Close()});
}

// The names follow the wizard's language: after French is chosen, the close
// box is "Fermer" and the bar is named by the French status line.
TEST_F(WizardAccessibilityTest, TheNamesAreInTheWizardsLanguage) {
  // One mebibyte (1 << 20 = 1,048,576 bytes), never released in this test, so the download page
  // stays up for all the reads.
  PackageServer server(std::string(1 << 20, 'p'), /*held=*/true);
  HWND dialog = Start(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_FRENCH);
  ASSERT_TRUE(WaitForPage(dialog, 2));
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_CLOSE_BOX)).name, L"Fermer");
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_CANCEL_BUTTON)).name, L"Annuler");
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_PROGRESS)).name,
            L"T\u00E9l\u00E9chargement en cours\u2026 veuillez patienter !");
  // The language buttons belong to page 1 but can still be found by identifier on page 2. Each
  // keeps its own language, so this one stays English in a French wizard.
  EXPECT_EQ(ReadAccessible(GetDlgItem(dialog, IDC_LANG_ENGLISH)).name, L"Continue in English");
}

}  // namespace
}  // namespace zantu::systest::wizard
