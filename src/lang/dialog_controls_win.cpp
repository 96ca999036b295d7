/*
 * Carries out each port call as one Win32 call on a child of the dialog, with the handle taken
 * from a one-entry cache that all three operations share.
 */
#include "lang/dialog_controls_win.h"

namespace zantu {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 text is handed to the wide API as it is");

HWND WinDialogControls::Control(int control_id) const {
  // A null handle is never reused, so a control that was missing is looked up again.
  if (!last_control_ || last_id_ != control_id) {
    last_control_ = GetDlgItem(dialog_, control_id);
    last_id_ = control_id;
  }
  return last_control_;
}

bool WinDialogControls::HasControl(int control_id) const { return Control(control_id) != nullptr; }

void WinDialogControls::SetControlText(int control_id, const char16_t* text) {
  SetWindowTextW(Control(control_id), reinterpret_cast<const wchar_t*>(text));
}

void WinDialogControls::MoveControl(int control_id, int left, int top, int width, int height) {
  MoveWindow(Control(control_id), left, top, width, height, TRUE);
}

}  // namespace zantu
