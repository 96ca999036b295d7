// The wizard for a user who relies on the keyboard: the keyboard preference
// is set in the system (SPI_SETKEYBOARDPREF, or the screen reader flag), and
// every key stroke goes through the system's input queue to whatever has the
// focus. One whole installation from the language page to the product start
// with the keyboard alone; Esc and Enter still move nothing; the focus shows.
// With both settings off, the picture buttons stay mouse-only and the focus
// changes no pixel.
#include <richedit.h>

#include "finish_session.h"
#include "skin_pixels.h"
#include "skin_session.h"
#include "support/assistive_settings.h"
#include "support/keyboard_input.h"

namespace zantu::systest::keyboard {
namespace {

using namespace zantu::systest::finish;

// Nothing that Esc or Enter could have opened.
bool NoBoxOpen(DWORD process_id, const std::wstring& caption) {
  return FindProcessDialog(process_id, L"Close Window") == nullptr && FindProcessDialog(process_id, caption) == nullptr;
}

// What the screen shows of a control and the 4 pixels around it, once the
// whole dialog has been painted afresh (a picture drawn again over itself
// is not what is compared) and the screen has settled there.
skin::ScreenShot Look(HWND dialog, int id) {
  constexpr int kAround = 4;
  RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT rect{};
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  InflateRect(&rect, kAround, kAround);
  // Within the screen: the wizard may sit in its corner.
  const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  IntersectRect(&rect, &rect, &screen);
  constexpr DWORD kLookIntervalMs = 100;
  skin::ScreenShot shot = skin::CaptureScreen(rect);
  WaitUntil([&] {
    Sleep(kLookIntervalMs);  // the pause between two looks; the wait is bounded by the condition
    skin::ScreenShot again = skin::CaptureScreen(rect);
    const bool settled = again == shot;
    shot = std::move(again);
    return settled;
  });
  return shot;
}

// The control focused, then the focus moved on by Tab: both looks.
std::pair<skin::ScreenShot, skin::ScreenShot> FocusedAndNot(HWND dialog, int id) {
  EXPECT_TRUE(TabTo(dialog, id));
  const skin::ScreenShot focused = Look(dialog, id);
  const HWND before = FocusedWindow(dialog);
  PressKey(VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return FocusedWindow(dialog) != before; }));
  return {focused, Look(dialog, id)};
}

int Differing(const skin::ScreenShot& a, const skin::ScreenShot& b) {
  if (a.pixels.size() != b.pixels.size()) return -1;
  int count = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) count += a.pixels[i] != b.pixels[i];
  return count;
}

class KeyboardInstallationTest : public FinishTest {
 protected:
  void SetUp() override {
    FinishTest::SetUp();
    // The keyboard alone cannot leave the proposed folder through the
    // shell's folder browser here, so the product goes where the wizard
    // proposes it.
    folder_ = DefaultFolder();
    DeleteFileW((ProductExecutable() + L".started.txt").c_str());
  }
  void TearDown() override {
    FinishTest::TearDown();
    DeleteFileW((ProductExecutable() + L".started.txt").c_str());
  }
};

TEST_F(KeyboardInstallationTest, FromTheLanguagePageToTheProductStartWithTheKeyboardAlone) {
  const ScopedAssistiveSettings keyboard_user(/*keyboard_preference=*/true, /*screen_reader=*/false);
  ASSERT_TRUE(keyboard_user.applied());
  HWND dialog = StartWizard(kDemoPackage);
  ASSERT_NE(dialog, nullptr);
  const std::wstring caption = L"finish";  // the stamped copy's own message boxes
  ASSERT_TRUE(BringToFront(dialog));

  // The language page: the focus starts on the first flag; Space presses it.
  ASSERT_TRUE(WaitForFocus(dialog, IDC_LANG_ENGLISH)) << "focus on " << FocusedControlId(dialog);
  PressKey(VK_SPACE);
  ASSERT_TRUE(WaitForPage(dialog, 3)) << "shown " << ShownPage(dialog);

  // The licence page: the focus is on Next; Shift+Tab reaches the licence,
  // which the page keys scroll; Esc there does nothing either.
  ASSERT_TRUE(WaitForFocus(dialog, IDC_NEXT)) << "focus on " << FocusedControlId(dialog);
  ASSERT_TRUE(TabTo(dialog, IDC_LICENCE, /*backwards=*/true));
  const HWND licence = GetDlgItem(dialog, IDC_LICENCE);
  ASSERT_EQ(SendMessageW(licence, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  PressKey(VK_NEXT);
  EXPECT_TRUE(WaitUntil([&] { return SendMessageW(licence, EM_GETFIRSTVISIBLELINE, 0, 0) > 0; }))
      << "Page Down did not scroll the licence";
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(TabTo(dialog, IDC_NEXT));
  EXPECT_EQ(ShownPage(dialog), 3);

  // Enter on Next: the installation, then the options page.
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitForPage(dialog, 5, kInstallTimeoutMs)) << "shown " << ShownPage(dialog);
  EXPECT_TRUE(ProductInstalled(kDemoProductCode));

  // Space on a check box switches it, as on any check box.
  ASSERT_TRUE(WaitForFocus(dialog, IDC_NEXT)) << "focus on " << FocusedControlId(dialog);
  // The focused box shows the cue.
  const auto [focused_box, unfocused_box] = FocusedAndNot(dialog, IDC_OPTION_TRAY);
  EXPECT_GT(Differing(focused_box, unfocused_box), 0) << "the focus does not show on the box";
  ASSERT_TRUE(TabTo(dialog, IDC_OPTION_TRAY));
  PressKey(VK_SPACE);
  EXPECT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_OPTION_TRAY); }));
  PressKey(VK_SPACE);
  EXPECT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_OPTION_TRAY); }));
  ASSERT_TRUE(TabTo(dialog, IDC_NEXT));
  PressKey(VK_SPACE);
  ASSERT_TRUE(WaitForPage(dialog, 6)) << "shown " << ShownPage(dialog);

  // The contact page gives the e-mail field the focus. Esc and Enter there
  // leave the wizard where it was; the letter typed after them shows that
  // both were handled.
  ASSERT_TRUE(WaitForFocus(dialog, IDC_EMAIL)) << "focus on " << FocusedControlId(dialog);
  PressKey(VK_ESCAPE);
  PressKey(VK_RETURN);
  PressKey('X');
  ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_EMAIL) == L"x"; }))
      << "typed: " << Narrow(ControlText(dialog, IDC_EMAIL));
  EXPECT_EQ(ShownPage(dialog), 6);
  EXPECT_TRUE(wizard_.running());
  EXPECT_TRUE(NoBoxOpen(wizard_.id(), caption));
  PressKey(VK_BACK);
  ASSERT_TRUE(WaitUntil([&] { return ControlText(dialog, IDC_EMAIL).empty(); }));

  // "Finish", by Tab and Space: the finish runs to the product's start.
  ASSERT_TRUE(TabTo(dialog, IDC_NEXT));
  PressKey(VK_SPACE);
  EXPECT_EQ(WaitForOutcome(), Expected(1, std::string(kDefaultThankYou) + "?lang=en"));
  EXPECT_TRUE(server_.ReportRequests().empty());
}

// Wizard runs for the shorter checks: a package that downloads at once, so
// that page 3 comes without an installation.
class KeyboardModeTest : public ::testing::Test {
 protected:
  // A wizard on the language page, in front.
  static HWND StartOnLanguagePage(skin::WizardRun& run, const wizard::PackageServer& server) {
    HWND dialog = run.Start(server);
    if (!dialog || !WaitForPage(dialog, 1) || !BringToFront(dialog)) return nullptr;
    return dialog;
  }
  // Page 1 to page 3 by a click: what the mouse does is not under test here.
  bool ToLicencePage(HWND dialog) {
    ClickControl(dialog, IDC_LANG_ENGLISH);
    return WaitForPage(dialog, 3);
  }
  wizard::PackageServer server_{std::string(1000, 'p')};
  skin::WizardRun run_{L"keyboard"};
};

// Off, Space and Enter on the focused English flag lead nowhere (the Tab
// after them shows they were handled); once the keyboard preference is
// turned on while the wizard runs, Space presses it.
TEST_F(KeyboardModeTest, OffTheFlagIsMouseOnlyUntilThePreferenceIsTurnedOn) {
  HWND dialog = StartOnLanguagePage(run_, server_);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForFocus(dialog, IDC_LANG_ENGLISH));
  PressKey(VK_SPACE);
  PressKey(VK_RETURN);
  PressKey(VK_TAB);
  ASSERT_TRUE(WaitForFocus(dialog, IDC_LANG_FRENCH)) << "focus on " << FocusedControlId(dialog);
  EXPECT_EQ(ShownPage(dialog), 1);
  EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKey, L"Language").value_or(99), 0u);

  const ScopedAssistiveSettings keyboard_user(true, false);
  ASSERT_TRUE(keyboard_user.applied());
  ASSERT_TRUE(TabTo(dialog, IDC_LANG_ENGLISH, /*backwards=*/true));
  PressKey(VK_SPACE);
  EXPECT_TRUE(WaitForPage(dialog, 3)) << "shown " << ShownPage(dialog);
}

// The screen reader flag alone turns the keyboard mode on as well; Enter
// presses a picture button as Space does.
TEST_F(KeyboardModeTest, AScreenReaderTurnsItOnToo) {
  const ScopedAssistiveSettings reader(false, true);
  ASSERT_TRUE(reader.applied());
  HWND dialog = StartOnLanguagePage(run_, server_);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(TabTo(dialog, IDC_LANG_FRENCH));
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitForPage(dialog, 3)) << "shown " << ShownPage(dialog);
  EXPECT_EQ(ControlText(dialog, IDC_NEXT), L"Suivant");
}

// A package the signature check refuses: its message is answered with Enter,
// and the way out is there again, by the keyboard too.
TEST_F(KeyboardModeTest, AfterARefusedPackageTheKeyboardStillLeaves) {
  const ScopedAssistiveSettings keyboard_user(true, false);
  ASSERT_TRUE(keyboard_user.applied());
  const std::string package = ReadFileBytes(wizard::PackageSource(L"product-unsigned.msi"));
  ASSERT_FALSE(package.empty()) << "the test packages are missing: run tests/fixtures/make_packages.sh first";
  wizard::PackageServer refused(package);
  skin::WizardRun run(L"keyboard-refused");
  HWND dialog = StartOnLanguagePage(run, refused);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForFocus(dialog, IDC_LANG_ENGLISH));
  PressKey(VK_SPACE);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  ASSERT_TRUE(WaitForFocus(dialog, IDC_NEXT));
  PressKey(VK_SPACE);
  const HWND box = WaitForDialog(run.process().id(), run.caption());
  ASSERT_NE(box, nullptr) << "no message";
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }));
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntil([&] { return FindProcessDialog(run.process().id(), run.caption()) == nullptr; }));
  EXPECT_EQ(ShownPage(dialog), 4);
  ASSERT_TRUE(WaitForFocus(dialog, IDC_CANCEL_BUTTON)) << "focus on " << FocusedControlId(dialog);
  PressKey(VK_SPACE);
  EXPECT_TRUE(run.process().WaitForExit(kDefaultTimeoutMs));
}

// In the keyboard mode the focused picture button and flag each look
// different from their unfocused selves; off, the focus changes none of
// their pixels.
TEST_F(KeyboardModeTest, TheFocusShowsInTheKeyboardModeOnly) {
  struct Shown {
    int page;
    int id;
  };
  // The check boxes are looked at on the options page, in the whole run above
  // (under Wine the licence box covers the accept box).
  const Shown controls[] = {{1, IDC_LANG_ENGLISH}, {1, IDC_CLOSE_BOX}, {3, IDC_NEXT}, {3, IDC_BROWSE}};
  for (const bool keyboard : {true, false}) {
    SCOPED_TRACE(keyboard ? "keyboard mode" : "both settings off");
    const ScopedAssistiveSettings settings(keyboard, false);
    ASSERT_TRUE(settings.applied());
    skin::WizardRun run(keyboard ? L"keyboard-cue" : L"keyboard-nocue");
    HWND dialog = StartOnLanguagePage(run, server_);
    ASSERT_NE(dialog, nullptr);
    for (const Shown& control : controls) {
      if (control.page == 3 && ShownPage(dialog) != 3) {
        ASSERT_TRUE(ToLicencePage(dialog));
      }
      const auto [focused, unfocused] = FocusedAndNot(dialog, control.id);
      const int differing = Differing(focused, unfocused);
      // Both looks go beside the pages' screenshots, for people to look at.
      const std::wstring name = std::wstring(keyboard ? L"keyboard-" : L"off-") + std::to_wstring(control.id);
      skin::SavePng(focused, ScreenshotDir() + L"\\" + name + L"-focused.png");
      skin::SavePng(unfocused, ScreenshotDir() + L"\\" + name + L"-unfocused.png");
      if (keyboard) {
        EXPECT_GT(differing, 0) << "control " << control.id << ": the focus does not show";
      } else {
        EXPECT_EQ(differing, 0) << "control " << control.id << ": the focus changed pixels";
      }
    }
  }
}

}  // namespace
}  // namespace zantu::systest::keyboard
