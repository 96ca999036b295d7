#pragma once
// A memory context and bitmap kept from one paint to the next, for a window
// that draws over what it drew before (the banner board's fade frames).
#include <windows.h>

#include <optional>

#include "platform/win/gdi_handles_win.h"

namespace zantu {

class OffscreenSurface {
 public:
  OffscreenSurface() = default;
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  // A memory context compatible with `target` holding a bitmap of exactly
  // width x height (made again, with undefined pixels, when the size
  // changes), or null when either cannot be made.
  HDC Prepare(HDC target, int width, int height);

 private:
  ScopedMemoryDc memory_;
  ScopedBitmap bitmap_;
  // The bitmap selected into the memory context; it goes first.
  std::optional<ScopedSelectObject> selected_bitmap_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace zantu
