#pragma once
// The child controls of a dialog, as Set_Text sees them: addressed by their
// control identifier. The Windows adapter (dialog_controls_win.h) works over
// the dialog's window handle.

namespace zantu {

class DialogControlsPort {
 public:
  // True when the dialog has a child control with this identifier.
  virtual bool HasControl(int control_id) const = 0;
  // Sets the control's window text. Called only for a control that exists.
  virtual void SetControlText(int control_id, const char16_t* text) = 0;
  // Moves the control to (left, top) in the dialog's client coordinates with
  // the given size and has it repaint. Called only for a control that exists.
  virtual void MoveControl(int control_id, int left, int top, int width, int height) = 0;

 protected:
  ~DialogControlsPort() = default;
};

}  // namespace zantu
