#pragma once
// DialogControlsPort over a dialog window: GetDlgItem, SetWindowTextW and
// MoveWindow with repaint. The control last looked up is remembered, so
// Set_Text's test that a control exists and the change that follows it look
// it up once: under Wine each GetDlgItem is a round trip to the Wine server.
#include <windows.h>

#include "lang/dialog_controls_port.h"

namespace zantu {

class WinDialogControls final : public DialogControlsPort {
 public:
  // dialog must stay a valid window, and keep its controls, while this
  // object is used.
  explicit WinDialogControls(HWND dialog) : dialog_(dialog) {}

  bool HasControl(int control_id) const override;
  void SetControlText(int control_id, const char16_t* text) override;
  void MoveControl(int control_id, int left, int top, int width, int height) override;

 private:
  HWND Control(int control_id) const;

  HWND dialog_;
  mutable int last_id_ = 0;
  mutable HWND last_control_ = nullptr;
};

}  // namespace zantu
