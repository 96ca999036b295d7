#include "controls/parent_background_win.h"

#include "platform/win/gdi_handles_win.h"

namespace zantu {

bool PaintParentBackground(HWND child, HDC dc) {
  const HWND parent = GetParent(child);
  if (!parent || !dc) return false;
  POINT origin{0, 0};
  MapWindowPoints(child, parent, &origin, 1);
  // The parent paints in its own client coordinates: move the context's
  // origin so that the child's top-left corner is where the parent has it.
  const ScopedSaveDc saved(dc);
  OffsetWindowOrgEx(dc, origin.x, origin.y, nullptr);
  return SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
}

}  // namespace zantu
