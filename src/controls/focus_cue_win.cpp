#include "controls/focus_cue_win.h"

#include "platform/win/gdi_handles_win.h"

namespace zantu {

void DrawFocusFrame(HDC dc, const RECT& frame) {
  if (frame.right <= frame.left || frame.bottom <= frame.top) return;
  // A monochrome checkerboard: its 0 bits take the text colour, its 1 bits
  // the background colour.
  static constexpr WORD kCheckerboard[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  const ScopedBitmap pattern(CreateBitmap(8, 8, 1, 1, kCheckerboard));
  if (!pattern) return;
  const ScopedBrush brush(CreatePatternBrush(pattern.get()));
  if (!brush) return;
  const ScopedSaveDc saved(dc);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  FrameRect(dc, &frame, brush.get());
}

}  // namespace zantu
