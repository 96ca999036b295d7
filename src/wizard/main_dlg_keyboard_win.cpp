// CMainDlg for users who rely on the keyboard or a screen reader: the keyboard
// mode that Windows' own settings turn on, where the focus goes on a new page,
// and what a screen reader reads of every control.
#include <windows.h>

#include "platform/number_text.h"
#include "platform/win/assistive_settings_win.h"
#include "platform/win/trace_win.h"
#include "res/resource.h"
#include "wizard/accessible_controls_win.h"
#include "wizard/main_dlg_win.h"

namespace zantu {

namespace {

// The language the wizard shows its texts in: the chosen one, or the default
// one while none is chosen.
std::int32_t ShownLanguage(const AsLanguage_Manager& manager) {
  const std::int32_t current = manager.Get_Current_Language();
  return current != ELanguage_None ? current : manager.Get_Default_Language();
}

// The template's controls that a screen reader reads and no control object
// of ours subclasses; the language page shows none of them.
constexpr int kPlainAccessibleControls[] = {IDC_FOLDER, IDC_NAME, IDC_LAST_NAME, IDC_EMAIL, IDC_ACCEPT_TEXT};

// A control the user can reach with Tab now.
bool CanTakeFocus(HWND window) {
  return window && IsWindowVisible(window) && IsWindowEnabled(window) &&
         (GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0;
}

}  // namespace

void CMainDlg::ReadKeyboardMode(bool changed) {
  const AssistiveSettings settings = changed ? ReadChangedAssistiveSettings() : ReadAssistiveSettings();
  const bool on = KeyboardModeOn(settings.keyboard_preference, settings.screen_reader);
  if (on == keyboard_mode_) return;
  keyboard_mode_ = on;
  ApplyKeyboardMode();
}

void CMainDlg::ApplyKeyboardMode() {
  const bool keys_press = DecideWayOut(WayOut::kKeyOnPictureButton, Moment()) == WayOutAction::kPressButton;
  for (PngButton* button : {&next_, &back_, &cancel_, &browse_, &help_, &close_box_})
    button->set_keyboard_mode(keys_press);
  for (PngButton& button : language_buttons_) button.set_keyboard_mode(keys_press);
  for (FocusCueCheckBox& box : check_boxes_) box.set_keyboard_mode(keyboard_mode_);
  licence_.SetTabStop(keyboard_mode_);
}

bool CMainDlg::MayPlaceFocus() const {
  // Off, the focus stays wherever Windows leaves it, as it always has. A
  // wizard that is not the active window does not take the focus away from
  // where the user is.
  return keyboard_mode_ && !finishing_ && GetActiveWindow() == hwnd();
}

void CMainDlg::PlaceFocusOnPage(const PageSpec& spec) {
  if (!MayPlaceFocus()) return;
  for (const PageAction action : spec.Actions())
    if (action == PageAction::kFocusEmail) return;
  if (CanTakeFocus(next_.hwnd())) {
    SendMessageW(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next_.hwnd()), TRUE);
    return;
  }
  KeepFocusOnThePage();
}

void CMainDlg::KeepFocusOnThePage() {
  if (!MayPlaceFocus()) return;
  const HWND focus = GetFocus();
  if (focus && IsChild(hwnd(), focus) && CanTakeFocus(focus)) return;
  const HWND first = GetNextDlgTabItem(hwnd(), nullptr, FALSE);
  if (CanTakeFocus(first)) {
    SendMessageW(hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    return;
  }
  // Nothing on the page can take it (the installation page while the
  // installer runs): the dialog keeps it, so the keys still reach it.
  if (focus != hwnd()) SetFocus(hwnd());
}

void CMainDlg::AttachAccessibleNames() {
  const AsLanguage_Manager* manager = language_manager_;
  accessible_.emplace([manager](HWND control) { return DescribeWizardControl(control, ShownLanguage(*manager)); });
  // Our control objects answer through their own subclass: attaching them
  // costs nothing at start-up.
  SubclassedWindow* const objects[] = {&next_, &back_, &cancel_, &browse_, &help_, &close_box_, &progress_, &banner_};
  for (SubclassedWindow* control : objects) accessible_->Attach(*control);
  for (PngButton& button : language_buttons_) accessible_->Attach(button);
  for (CLabel& label : labels_) accessible_->Attach(label);
  for (FocusCueCheckBox& box : check_boxes_) accessible_->Attach(box);
  // The few plain controls get a subclass of their own each.
  for (const int id : kPlainAccessibleControls)
    if (!accessible_->Attach(GetDlgItem(hwnd(), id)))
      Trace(u"control " + SignedDecimalText(id) + u" gives a screen reader no answers of ours");
  // Without a licence box (traced where it was made) there is nothing to attach.
  if (licence_.hwnd() && !accessible_->Attach(licence_.hwnd()))
    Trace(u"the licence box gives a screen reader no answers of ours");
}

}  // namespace zantu
