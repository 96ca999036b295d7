#pragma once
// DialogControlsPort over a dialog window: GetDlgItem, SetWindowTextW and
// MoveWindow with repaint.
#include <windows.h>

#include "lang/dialog_controls_port.h"

namespace zantu {

class WinDialogControls final : public DialogControlsPort {
 public:
  // dialog must stay a valid window while this object is used.
  explicit WinDialogControls(HWND dialog) : dialog_(dialog) {}

  bool HasControl(int control_id) const override;
  void SetControlText(int control_id, const char16_t* text) override;
  void MoveControl(int control_id, int left, int top, int width, int height) override;

 private:
  HWND dialog_;
};

}  // namespace zantu
