/*
 * Rebuilds the bitmap only when the size changes, so earlier pixels survive between calls.
 */
#include "controls/offscreen_surface_win.h"

namespace zantu {

HDC OffscreenSurface::Prepare(HDC target, int width, int height) {
  if (memory_ && bitmap_ && width == width_ && height == height_) return memory_.get();
  // A bitmap cannot be deleted while selected into a context, so the selection ends first.
  selected_bitmap_.reset();
  bitmap_.reset();
  if (!memory_) memory_.reset(CreateCompatibleDC(target));
  if (!memory_) return nullptr;
  bitmap_.reset(CreateCompatibleBitmap(target, width, height));
  if (!bitmap_) return nullptr;
  selected_bitmap_.emplace(memory_.get(), bitmap_.get());
  width_ = width;
  height_ = height;
  return memory_.get();
}

}  // namespace zantu
