/*
 * Adds the focus cue to a standard check box by letting its own window procedure handle each
 * message first and then drawing the frame on top. While the keyboard mode is off, messages pass
 * through with nothing added. The cue is not remembered anywhere: it is drawn again after each
 * message that may have repainted the box, and removed by having the box repaint itself.
 */
#include "controls/focus_cue_check_box_win.h"

#include "controls/focus_cue_win.h"
#include "platform/win/gdi_handles_win.h"

namespace zantu {

namespace {

// The messages after which a check box may have painted itself, on the
// screen directly or through WM_PAINT.
bool MayHavePainted(UINT message) {
  // A message missing here would let the box paint over the cue and leave it hidden until the next
  // listed one; a needless entry only costs one more drawing of the same frame.
  switch (message) {
    case WM_PAINT:
    case WM_SETFOCUS:
    case WM_ENABLE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
    case BM_SETCHECK:
    case BM_SETSTATE:
    case BM_CLICK:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Takes effect at once on a box that has the focus. The flag is set before the repaint is
// requested, so the WM_PAINT that follows draws the cue when the mode was turned on and leaves it
// out when it was turned off.
void FocusCueCheckBox::set_keyboard_mode(bool on) {
  if (on == keyboard_mode_) return;
  keyboard_mode_ = on;
  // The test of hwnd() is needed before the window is attached: GetFocus may return null too, the
  // two would compare equal, and InvalidateRect with a null window repaints all windows.
  if (hwnd() && GetFocus() == hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

LRESULT FocusCueCheckBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // The standard handling has to run first, since whatever it paints would cover a cue drawn
  // before it. Its result is returned unchanged.
  const LRESULT result = DefaultProc(message, wparam, lparam);
  if (!keyboard_mode_) return result;
  if (message == WM_KILLFOCUS) {
    // Painted again without the cue.
    InvalidateRect(hwnd(), nullptr, TRUE);
  } else if (MayHavePainted(message)) {
    // One BM_CLICK sends button messages of its own through here, so the cue may be drawn several
    // times over; DrawFocusFrame does not invert, so repeating it does no harm.
    DrawCue();
  }
  return result;
}

void FocusCueCheckBox::DrawCue() {
  // MayHavePainted goes by the message alone, so boxes without the focus get here too and are
  // turned away.
  if (GetFocus() != hwnd() || !IsWindowVisible(hwnd())) return;
  RECT client{};
  GetClientRect(hwnd(), &client);
  // Taken from the window and not from the paint cycle, because the default handling of WM_PAINT
  // has already ended its own painting by now. The whole frame can thus be drawn even if only part
  // of the box was repainted.
  const ScopedGetDc dc(hwnd());
  if (dc.get()) DrawFocusFrame(dc.get(), client);
}

}  // namespace zantu
