#pragma once
// Key strokes as a keyboard makes them: through the system's input queue
// (SendInput), to whichever window has the focus, never posted to a chosen
// window; and where the focus is in another process's dialog.
#include <windows.h>

namespace zantu::systest {

// Down, then up.
void PressKey(WORD virtual_key);
// With Shift held around it.
void PressShiftKey(WORD virtual_key);

// The window with the keyboard focus on the dialog's thread; null if none.
HWND FocusedWindow(HWND dialog);
// The identifier of the focused control of the dialog; 0 when the focus is
// elsewhere.
int FocusedControlId(HWND dialog);
// Waits until that control has the focus.
bool WaitForFocus(HWND dialog, int id, DWORD timeout_ms = 5000);

// Makes the dialog the foreground window, where key strokes go; true when
// it is.
bool BringToFront(HWND dialog);

// Tab (or Shift+Tab) pressed until the control has the focus, each press
// waited for until the focus has moved; at most `most` presses. True when
// the control has it.
bool TabTo(HWND dialog, int id, bool backwards = false, int most = 40);

}  // namespace zantu::systest
