#include "controls/parent_background_win.h"

namespace zantu {

bool PaintParentBackground(HWND child, HDC dc) {
  const HWND parent = GetParent(child);
  if (!parent || !dc) return false;
  POINT origin{0, 0};
  MapWindowPoints(child, parent, &origin, 1);
  // The parent paints in its own client coordinates: move the context's
  // origin so that the child's top-left corner is where the parent has it.
  POINT previous{};
  OffsetWindowOrgEx(dc, origin.x, origin.y, &previous);
  const bool erased = SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
  SetWindowOrgEx(dc, previous.x, previous.y, nullptr);
  return erased;
}

}  // namespace zantu
