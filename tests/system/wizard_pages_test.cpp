// The wizard's pages under Wine, driven from outside like a user and Windows
// do: what each page shows and enables, where it puts the buttons, how the
// pages follow each other, and what the first start writes.
#include <array>
#include <map>

#include "wizard_session.h"

namespace zantu::systest::wizard {
namespace {

constexpr wchar_t kProductKeyPath[] = L"Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";

struct GroupRow {
  const char* name;
  const char* columns;  // pages 1 2 3 4 5 6 8: S shown, H hidden, - unchanged
  std::vector<int> controls;
};

const std::vector<GroupRow>& Groups() {
  static const std::vector<GroupRow> rows = {
      {"language buttons", "SHHH-HH", {1026, 1027, 1028, 1029, 1030}},
      {"navigation buttons", "HS-----", {1000, 1001, 1002}},
      {"progress", "HSHSHHH", {1003}},
      {"download label", "HSHHHHH", {1031}},
      {"installation label", "HHHSHHH", {1038}},
      {"banners", "HSHSHHH", {1039}},
      {"licence", "HHSHHHH", {1011, 1012, 1035}},
      {"folder", "HHSHHHH", {1014, 1015, 1036, 1037}},
      {"space", "HHSHHHH", {1018, 1019, 1020, 1021}},
      {"already installed", "HHHHHHS", {1006, 1007}},
      {"contact", "HHHHHSH", {1040, 1041, 1044, 1045, 1242, 1243, 1244, 1245}},
      {"options", "H---SHH", {1253, 1254, 1255, 1256, 1257, 1258, 1259, 1260}},
  };
  return rows;
}

// Controls that no page shows.
constexpr int kAlwaysHidden[] = {IDC_LANGUAGE,          IDC_HELP_BUTTON,     IDC_LAST_NAME,
                                 IDC_LAST_NAME_CAPTION, IDC_COUNTRY_CAPTION, IDC_COUNTRY};

int Column(int page) {
  for (std::size_t i = 0; i < std::size(kPages); ++i)
    if (kPages[i] == page) return static_cast<int>(i);
  return -1;
}

struct ButtonRow {
  int page;
  bool next_enabled;
  bool back_enabled;
  bool placed;
  POINT cancel, back, next;
};
constexpr POINT kSlot1{470, 437}, kSlot2{565, 437}, kSlot3{660, 437};
constexpr ButtonRow kButtonRows[] = {
    {1, true, false, false, {}, {}, {}},
    {2, false, false, true, kSlot1, kSlot2, kSlot3},
    {3, true, true, true, kSlot1, kSlot2, kSlot3},
    {4, false, false, true, kSlot1, kSlot2, kSlot3},
    {5, true, false, false, {}, {}, {}},
    {6, true, false, true, kSlot2, kSlot2, kSlot3},
    {8, true, false, true, kSlot1, kSlot2, kSlot3},
};

std::string Where(const POINT& p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

// Follows the pages as the wizard walks them and checks each against the
// tables, carrying "unchanged" over from the page before.
class PageChecker {
 public:
  explicit PageChecker(HWND dialog) : dialog_(dialog) {
    // Before the first page routine every control of a group is visible, as
    // the template (and the code, for the licence box) made it.
    for (const auto& group : Groups())
      for (int id : group.controls) state_[id] = true;
  }

  void Check(int page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const int column = Column(page);
    ASSERT_GE(column, 0);
    for (const auto& group : Groups()) {
      const char wanted = group.columns[column];
      for (int id : group.controls) {
        if (wanted != '-') state_[id] = wanted == 'S';
        EXPECT_EQ(ControlVisible(dialog_, id), state_[id]) << group.name << ": control " << id;
      }
    }
    for (int id : kAlwaysHidden) EXPECT_FALSE(ControlVisible(dialog_, id)) << "control " << id;
    EXPECT_TRUE(ControlVisible(dialog_, IDC_CLOSE_BOX));
    EXPECT_FALSE(ControlEnabled(dialog_, IDC_LANG_GERMAN));
    EXPECT_FALSE(ControlEnabled(dialog_, IDC_LANG_SPANISH));

    for (const ButtonRow& row : kButtonRows) {
      if (row.page != page) continue;
      EXPECT_EQ(ControlEnabled(dialog_, IDC_NEXT), row.next_enabled);
      EXPECT_EQ(ControlEnabled(dialog_, IDC_BACK), row.back_enabled);
      if (!row.placed) continue;
      EXPECT_EQ(Where(ClientTopLeft(dialog_, IDC_CANCEL_BUTTON)), Where(row.cancel));
      EXPECT_EQ(Where(ClientTopLeft(dialog_, IDC_BACK)), Where(row.back));
      EXPECT_EQ(Where(ClientTopLeft(dialog_, IDC_NEXT)), Where(row.next));
    }
  }

 private:
  HWND dialog_;
  std::map<int, bool> state_;
};

// Enter and Esc, to the dialog and to the control with the focus, change
// nothing; the fence makes sure they have been handled.
void CheckKeysIgnored(const ChildProcess& wizard, HWND dialog, int page) {
  SCOPED_TRACE("keys on page " + std::to_string(page));
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
  for (HWND target : {dialog, thread.hwndFocus}) {
    if (!target) continue;
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
      PostMessageW(target, WM_KEYDOWN, key, 0);
      PostMessageW(target, WM_KEYUP, key, 0);
    }
  }
  ASSERT_TRUE(Fence(wizard.id(), dialog));
  EXPECT_TRUE(wizard.running());
  EXPECT_EQ(ShownPage(dialog), page);
}

class WizardPagesTest : public InstallerTest {
 protected:
  void TearDown() override {
    InstallerTest::TearDown();
    for (const auto& key : uninstall_keys_) DeleteTree(HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + L"\\" + key);
  }

  // Starts the installer itself, or a copy pointing at the server.
  HWND Start(PackageServer* server = nullptr) {
    std::wstring path = InstallerPath();
    if (server) {
      path = StampedInstaller(scratch_, L"walk", L"DOWNLOAD_LINK=" + server->Address());
      if (path.empty()) return nullptr;
    }
    caption_ = BaseName(path);
    wizard_ = ChildProcess::Start(path);
    return wizard_.started() ? WaitForWizard(wizard_.id()) : nullptr;
  }

  void AddUninstallEntry(const std::wstring& key, const std::wstring& display_name, bool with_uninstall_string) {
    uninstall_keys_.push_back(key);
    const std::wstring path = std::wstring(kUninstallKey) + L"\\" + key;
    ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, path, L"DisplayName", display_name));
    if (with_uninstall_string) {
      ASSERT_TRUE(WriteString(HKEY_LOCAL_MACHINE, path, L"UninstallString", L"MsiExec.exe /X{0}"));
    }
  }

  std::wstring caption_;
  std::vector<std::wstring> uninstall_keys_;
};

TEST_F(WizardPagesTest, FirstStartWritesTheInitialSettingsAndOpensOnTheLanguagePage) {
  HWND dialog = Start();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language").value_or(99), 0u);
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKeyPath, L"installfolder").value_or(L"<absent>"), DefaultFolder());
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Tray").value_or(99), 1u);
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"update_auto_check").value_or(99), 1u);
  EXPECT_FALSE(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"MainDlgMode").has_value());

  EXPECT_EQ(ControlText(dialog, IDC_FOLDER), DefaultFolder());
  EXPECT_TRUE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);
  EXPECT_TRUE(Checked(dialog, IDC_ACCEPT));
  for (int box : {IDC_OPTION_SHORTCUT, IDC_OPTION_TRAY, IDC_OPTION_MONITORING, IDC_OPTION_UPDATES})
    EXPECT_TRUE(Checked(dialog, box)) << box;
  EXPECT_EQ(ControlText(dialog, IDC_NEXT), L"Next");
  EXPECT_EQ(ControlText(dialog, IDC_CANCEL_BUTTON), L"Cancel");

  // The window's own surface answers the hit test as a caption, so a press
  // there drags the window.
  RECT window{};
  GetWindowRect(dialog, &window);
  EXPECT_EQ(SendMessageW(dialog, WM_NCHITTEST, 0, MAKELPARAM(window.left + 400, window.top + 30)), HTCAPTION);

  // The licence arrives as a formatted document, not as its RTF source.
  wchar_t class_name[64] = {};
  GetClassNameW(GetDlgItem(dialog, IDC_LICENCE), class_name, 64);
  EXPECT_EQ(lstrcmpiW(class_name, L"RICHEDIT50W"), 0) << Narrow(class_name);
  const std::wstring licence = ControlText(dialog, IDC_LICENCE);
  EXPECT_NE(licence.find(L"End-User License Agreement"), std::wstring::npos);
  EXPECT_EQ(licence.find(L"{\\rtf"), std::wstring::npos);
  SaveScreenshot(dialog, L"wizard_page1");
}

TEST_F(WizardPagesTest, StoredLanguageOutsideOneToFiveIsReplacedByNone) {
  ASSERT_TRUE(WriteDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language", 7));
  HWND dialog = Start();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language").value_or(99), 0u);
  EXPECT_EQ(ControlText(dialog, IDC_NEXT), L"Next");
}

TEST_F(WizardPagesTest, StoredGermanGivesGermanTextsBeforeAnyChoice) {
  ASSERT_TRUE(WriteDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language", 3));
  HWND dialog = Start();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language").value_or(99), 3u);
  EXPECT_EQ(ControlText(dialog, IDC_NEXT), L"Weiter");
  EXPECT_EQ(ControlText(dialog, IDC_CANCEL_BUTTON), L"Abbrechen");
  // The close question follows the language too.
  PostSystemClose(dialog);
  HWND box = WaitForDialog(wizard_.id(), L"Fenster schlie\u00dfen", 5000);
  if (!box) {
    // Not the expected caption: name what came up.
    for (HWND window : ProcessWindows(wizard_.id()))
      if (window != dialog && IsWindowVisible(window)) ADD_FAILURE() << "box: " << Narrow(ControlText(window));
    FAIL() << "no German close question";
  }
  AnswerMessageBox(box, IDNO);
}

TEST_F(WizardPagesTest, ChoosingEnglishAfterAStoredFrenchSwitchesTheTextsAndTheStoredValue) {
  ASSERT_TRUE(WriteDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language", 2));
  PackageServer server(std::string(300000, 'p'), /*held=*/true);
  HWND dialog = Start(&server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ASSERT_EQ(ControlText(dialog, IDC_NEXT), L"Suivant");
  ASSERT_EQ(ControlText(dialog, IDC_CANCEL_BUTTON), L"Annuler");

  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 2)) << "shown: " << ShownPage(dialog);
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language").value_or(99), 1u);
  EXPECT_EQ(ControlText(dialog, IDC_NEXT), L"Next");
  EXPECT_EQ(ControlText(dialog, IDC_CANCEL_BUTTON), L"Cancel");
  EXPECT_EQ(ControlText(dialog, IDC_DOWNLOAD_LABEL), L"Downloading ZANTU PC Cleaner \u2026 Please wait!");
}

TEST_F(WizardPagesTest, EarlierInstallationDecidesTheFirstPage) {
  struct Case {
    const wchar_t* display_name;
    bool with_uninstall_string;
    int first_page;
  };
  const Case cases[] = {
      {L"ZANTU PC Cleaner", true, 8},
      {L"ZANTU PC cleaner", true, 1},
      {L"ZANTU PC Cleaner", false, 1},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.display_name) + (c.with_uninstall_string ? " with" : " without") + " UninstallString");
    AddUninstallEntry(L"ZantuWizardTest" + std::to_wstring(run++), c.display_name, c.with_uninstall_string);
    HWND dialog = Start();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(WaitForPage(dialog, c.first_page)) << "shown: " << ShownPage(dialog);
    wizard_.Kill();
    TearDown();
    uninstall_keys_.clear();
  }
}

TEST_F(WizardPagesTest, AlreadyInstalledPageLeadsToTheLanguagePage) {
  AddUninstallEntry(L"ZantuWizardTestInstalled", L"ZANTU PC Cleaner", true);
  HWND dialog = Start();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 8));
  PageChecker checker(dialog);
  checker.Check(8);
  EXPECT_EQ(ControlText(dialog, IDC_ALREADY_INSTALLED), L"ZANTU PC Cleaner is already installed on your computer.");
  SaveScreenshot(dialog, L"wizard_page8");
  CheckKeysIgnored(wizard_, dialog, 8);
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  checker.Check(1);
}

TEST_F(WizardPagesTest, PageMessagesOutsideOneToNineChangeNothing) {
  HWND dialog = Start();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  for (WPARAM page : {0u, 10u, 0xFFFFFFFFu}) PostMessageW(dialog, WM_USER + 1, page, 0);
  ASSERT_TRUE(Fence(wizard_.id(), dialog));
  PageChecker checker(dialog);
  checker.Check(1);
}

// The whole sequence from the language page to the contact page, with the
// tables checked on every page. The package is not a signed one, so the
// installation page stays (with the worker's message) until the test moves
// on as the worker would.
TEST_F(WizardPagesTest, WalkThroughEveryPage) {
  PackageServer server(std::string(300000, 'p'), /*held=*/true);
  HWND dialog = Start(&server);
  ASSERT_NE(dialog, nullptr);
  PageChecker checker(dialog);

  ASSERT_TRUE(WaitForPage(dialog, 1));
  checker.Check(1);
  CheckKeysIgnored(wizard_, dialog, 1);

  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 2));
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKeyPath, L"Language").value_or(99), 1u);
  ASSERT_TRUE(WaitUntil([&] { return server.sent_first_half(); }));
  checker.Check(2);
  SaveScreenshot(dialog, L"wizard_page2");
  CheckKeysIgnored(wizard_, dialog, 2);

  server.Release();
  ASSERT_TRUE(WaitForPage(dialog, 3));
  checker.Check(3);
  SaveScreenshot(dialog, L"wizard_page3");
  CheckKeysIgnored(wizard_, dialog, 3);
  EXPECT_EQ(packages_.Added().size(), 1u);

  // Back: a second download into the same package file, then page 3 again.
  ClickControl(dialog, IDC_BACK);
  ASSERT_TRUE(WaitUntil([&] { return server.requests() == 2; }));
  ASSERT_TRUE(WaitForPage(dialog, 3));
  EXPECT_EQ(packages_.Added().size(), 1u);

  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 4));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKeyPath, L"installfolder").value_or(L""), DefaultFolder());
  HWND refused = WaitForDialog(wizard_.id(), caption_);
  ASSERT_NE(refused, nullptr) << "the worker's message about the unsigned package";
  SaveScreenshot(dialog, L"wizard_page4");
  AnswerMessageBox(refused, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return FindProcessDialog(wizard_.id(), caption_) == nullptr; }));
  checker.Check(4);
  CheckKeysIgnored(wizard_, dialog, 4);

  PostMessageW(dialog, WM_USER + 1, 5, 0);
  ASSERT_TRUE(WaitForPage(dialog, 5));
  checker.Check(5);
  SaveScreenshot(dialog, L"wizard_page5");
  CheckKeysIgnored(wizard_, dialog, 5);

  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 6));
  checker.Check(6);
  EXPECT_EQ(ControlText(dialog, IDC_NEXT), L"Finish");
  EXPECT_EQ(ControlText(dialog, IDC_CANCEL_BUTTON), L"Skip");
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
  EXPECT_EQ(thread.hwndFocus, GetDlgItem(dialog, IDC_EMAIL));
  // Skip shares the disabled Back button's slot and is the one on top there.
  const POINT middle{kSlot2.x + 10, kSlot2.y + 10};
  EXPECT_EQ(ChildWindowFromPointEx(dialog, middle, CWP_SKIPINVISIBLE), GetDlgItem(dialog, IDC_CANCEL_BUTTON));
  SaveScreenshot(dialog, L"wizard_page6");
  CheckKeysIgnored(wizard_, dialog, 6);
}

// The licence and folder page's own controls.
TEST_F(WizardPagesTest, LicenceBoxAndDiskSpaceOnTheFolderPage) {
  PackageServer server(std::string(1000, 'p'));
  HWND dialog = Start(&server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  // The available space of drive C: by the GB and MB rule. The figure may
  // move while we look: the wizard reads it on entering page 3, between our
  // reading before the click and the one after, so either counts.
  const auto expected = [] {
    ULARGE_INTEGER free_bytes{};
    EXPECT_TRUE(GetDiskFreeSpaceExW(L"C:\\", nullptr, nullptr, &free_bytes));
    const unsigned long long bytes = free_bytes.QuadPart;
    return bytes > (1ull << 30) ? std::to_wstring(bytes >> 30) + L" GB" : std::to_wstring(bytes >> 20) + L" MB";
  };
  const std::wstring before = expected();
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3));

  ASSERT_TRUE(ControlEnabled(dialog, IDC_NEXT));
  PressButton(dialog, IDC_ACCEPT);
  EXPECT_TRUE(WaitUntil([&] { return !ControlEnabled(dialog, IDC_NEXT); }));
  EXPECT_FALSE(Checked(dialog, IDC_ACCEPT));
  PressButton(dialog, IDC_ACCEPT);
  EXPECT_TRUE(WaitUntil([&] { return ControlEnabled(dialog, IDC_NEXT); }));
  EXPECT_TRUE(Checked(dialog, IDC_ACCEPT));

  ASSERT_EQ(ControlText(dialog, IDC_FOLDER).substr(0, 3), L"C:\\");
  const std::wstring shown = ControlText(dialog, IDC_SPACE_AVAILABLE);
  const std::wstring after = expected();
  EXPECT_TRUE(shown == before || shown == after)
      << Narrow(shown) << " against " << Narrow(before) << " and " << Narrow(after);
  EXPECT_EQ(ControlText(dialog, IDC_SPACE_REQUIRED), L"14 MB");

  // Browse, cancelled: the folder stays, the labels are refreshed all the same.
  const std::wstring folder = ControlText(dialog, IDC_FOLDER);
  SetText(GetDlgItem(dialog, IDC_SPACE_AVAILABLE), L"stale");
  SetText(GetDlgItem(dialog, IDC_SPACE_REQUIRED), L"stale");
  ClickControl(dialog, IDC_BROWSE);
  HWND browser = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND window : ProcessWindows(wizard_.id()))
      if (window != dialog && IsWindowVisible(window)) browser = window;
    return browser != nullptr;
  })) << "no folder browser";
  PostMessageW(browser, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_SPACE_REQUIRED) == L"14 MB"; }));
  EXPECT_NE(ControlText(dialog, IDC_SPACE_AVAILABLE), L"stale");
  EXPECT_EQ(ControlText(dialog, IDC_FOLDER), folder);

  // A folder on a network path: the query fails and the available text keeps
  // its previous value when the page is entered again.
  const std::wstring previous = ControlText(dialog, IDC_SPACE_AVAILABLE);
  SetText(GetDlgItem(dialog, IDC_FOLDER), L"\\\\server\\share\\ZANTU");
  ClickControl(dialog, IDC_BACK);
  ASSERT_TRUE(WaitUntil([&] { return server.requests() == 2; }));
  ASSERT_TRUE(WaitForPage(dialog, 3));
  ASSERT_TRUE(Fence(wizard_.id(), dialog));
  EXPECT_EQ(ControlText(dialog, IDC_SPACE_AVAILABLE), previous);
  EXPECT_EQ(ControlText(dialog, IDC_SPACE_REQUIRED), L"14 MB");
}

}  // namespace
}  // namespace zantu::systest::wizard
