/*
 * Types through the system's input queue and follows the effect by asking the dialog's thread
 * where its focus is. Input is handled asynchronously, so each step polls for its result before
 * the next. BringToFront() has to succeed first, or the keys land in another window.
 */
#include "support/keyboard_input.h"

#include "support/wait.h"

namespace zantu::systest {

namespace {

constexpr DWORD kFocusMoveTimeoutMs = 5000;

void SendKey(WORD virtual_key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtual_key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &input, sizeof input);
}

}  // namespace

void PressKey(WORD virtual_key) {
  SendKey(virtual_key, false);
  SendKey(virtual_key, true);
}

void PressShiftKey(WORD virtual_key) {
  SendKey(VK_SHIFT, false);
  PressKey(virtual_key);
  SendKey(VK_SHIFT, true);
}

HWND FocusedWindow(HWND dialog) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

int FocusedControlId(HWND dialog) {
  const HWND focus = FocusedWindow(dialog);
  // Only direct children of the dialog count, so an id used in another window can't match.
  return focus && GetParent(focus) == dialog ? GetDlgCtrlID(focus) : 0;
}

bool WaitForFocus(HWND dialog, int id, DWORD timeout_ms) {
  return WaitUntil([&] { return FocusedControlId(dialog) == id; }, timeout_ms);
}

bool BringToFront(HWND dialog) {
  SetForegroundWindow(dialog);
  return WaitUntil([&] { return GetForegroundWindow() == dialog; }, kFocusMoveTimeoutMs);
}

bool TabTo(HWND dialog, int id, bool backwards, int most) {
  for (int press = 0; press < most; ++press) {
    // Taken before the key press, since the wait below recognises the move by comparing with it.
    const HWND before = FocusedWindow(dialog);
    if (before && GetParent(before) == dialog && GetDlgCtrlID(before) == id) return true;
    if (backwards)
      PressShiftKey(VK_TAB);
    else
      PressKey(VK_TAB);
    if (!WaitUntil([&] { return FocusedWindow(dialog) != before; }, kFocusMoveTimeoutMs)) return false;
  }
  // The loop checks before each press, so the result of the last press is still to be checked
  // here.
  return FocusedControlId(dialog) == id;
}

}  // namespace zantu::systest
