#include "lang/dialog_controls_win.h"

namespace zantu {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 text is handed to the wide API as it is");

bool WinDialogControls::HasControl(int control_id) const { return GetDlgItem(dialog_, control_id) != nullptr; }

void WinDialogControls::SetControlText(int control_id, const char16_t* text) {
  SetWindowTextW(GetDlgItem(dialog_, control_id), reinterpret_cast<const wchar_t*>(text));
}

void WinDialogControls::MoveControl(int control_id, int left, int top, int width, int height) {
  MoveWindow(GetDlgItem(dialog_, control_id), left, top, width, height, TRUE);
}

}  // namespace zantu
