#pragma once
// What a parent window shows behind one of its children, painted into the
// child's drawing: the way a child whose pictures are partly transparent
// draws them over a fresh background instead of over its own last picture.
#include <windows.h>

namespace zantu {

// Has the parent of `child` erase its background into `dc`, a context in the
// child's client coordinates, lined up so that the child's area receives what
// lies behind it. False (and `dc` as it was) when there is no parent or it
// does not erase.
bool PaintParentBackground(HWND child, HDC dc);

}  // namespace zantu
