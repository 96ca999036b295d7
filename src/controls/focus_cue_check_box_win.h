#pragma once
// A standard check box of the template that, in the keyboard mode, shows the
// focus cue over its box while it has the focus. The wizard's boxes have no
// text of their own (their labels are separate windows), so the standard
// focus rectangle, drawn around the text, never shows. Off, nothing changes.
#include <windows.h>

#include "platform/win/subclassed_window_win.h"

namespace zantu {

class FocusCueCheckBox : public SubclassedWindow {
 public:
  FocusCueCheckBox() = default;

  void set_keyboard_mode(bool on);
  bool keyboard_mode() const { return keyboard_mode_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // Draws the cue over what the box has just painted, when it has the focus.
  void DrawCue();

  bool keyboard_mode_ = false;
};

}  // namespace zantu
