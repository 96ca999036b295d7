#pragma once
// Rect and the Win32 RECT: the same layout, so each converts field by field.
#include <windows.h>

#include "controls/geometry.h"

namespace zantu {

constexpr RECT ToRECT(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }
constexpr Rect ToRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace zantu
