// PngButton in the keyboard mode: Space and Enter press it, and the focus
// shows. Off, every key is swallowed as before and nothing here draws.
#include "controls/focus_cue.h"
#include "controls/focus_cue_win.h"
#include "controls/geometry_win.h"
#include "controls/png_button_win.h"

namespace zantu {

namespace {

ButtonKey KeyOf(WPARAM virtual_key) {
  switch (virtual_key) {
    case VK_SPACE:
      return ButtonKey::kSpace;
    case VK_RETURN:
      return ButtonKey::kEnter;
    default:
      return ButtonKey::kOther;
  }
}

// Bit 30 of a key message: the key was already down (auto-repeat).
constexpr LPARAM kPreviousKeyState = 1 << 30;

}  // namespace

void PngButton::set_keyboard_mode(bool on) {
  if (on == keyboard_mode_) return;
  if (!on) EndKeyPress();
  keyboard_mode_ = on;
  // The focus cue comes or goes.
  if (hwnd() && GetFocus() == hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
}

LRESULT PngButton::OnKey(UINT message, WPARAM wparam, LPARAM lparam) {
  // Off, the keyboard neither presses nor releases the button.
  if (!keyboard_mode_) return 0;
  const ButtonKey key = KeyOf(wparam);
  if (message == WM_KEYDOWN) {
    if (key_press_.KeyDown(key, (lparam & kPreviousKeyState) != 0)) {
      state_.Press();
      InvalidateRect(hwnd(), nullptr, TRUE);
    }
    return 0;
  }
  if (!key_press_.KeyUp(key)) return 0;
  state_.KeyReleased();
  InvalidateRect(hwnd(), nullptr, TRUE);
  // What a standard push button tells its parent on the key's release.
  if (IsWindowEnabled(hwnd())) {
    const HWND parent = GetParent(hwnd());
    const int id = GetDlgCtrlID(hwnd());
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(hwnd()));
  }
  return 0;
}

LRESULT PngButton::OnGetDlgCode(WPARAM wparam, LPARAM lparam) {
  const LRESULT code = DefaultProc(WM_GETDLGCODE, wparam, lparam);
  // The dialog manager takes Enter for the default button; in the keyboard
  // mode the focused button wants it for itself.
  const auto* message = reinterpret_cast<const MSG*>(lparam);
  if (keyboard_mode_ && message && (message->message == WM_KEYDOWN || message->message == WM_CHAR) &&
      message->wParam == VK_RETURN)
    return code | DLGC_WANTMESSAGE;
  return code;
}

void PngButton::OnKillFocus() { EndKeyPress(); }

// A press given up without a click, as when the focus leaves a standard
// push button while Space is held.
void PngButton::EndKeyPress() {
  if (!key_press_.Cancel()) return;
  state_.KeyReleased();
  if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

void PngButton::DrawFocusCue(HDC dc, const RECT& item, UINT item_state) {
  if (!keyboard_mode_ || !(item_state & ODS_FOCUS)) return;
  DrawFocusFrame(dc, ToRECT(FocusCueRect(ToRect(item))));
}

}  // namespace zantu
