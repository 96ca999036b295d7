#include "controls/offscreen_surface_win.h"

namespace zantu {

OffscreenSurface::~OffscreenSurface() {
  if (memory_ && previous_bitmap_) SelectObject(memory_.get(), previous_bitmap_);
}

HDC OffscreenSurface::Prepare(HDC target, int width, int height) {
  if (memory_ && bitmap_ && width == width_ && height == height_) return memory_.get();
  if (memory_ && previous_bitmap_) SelectObject(memory_.get(), previous_bitmap_);
  previous_bitmap_ = nullptr;
  bitmap_.reset();
  if (!memory_) memory_.reset(CreateCompatibleDC(target));
  if (!memory_) return nullptr;
  bitmap_.reset(CreateCompatibleBitmap(target, width, height));
  if (!bitmap_) return nullptr;
  previous_bitmap_ = SelectObject(memory_.get(), bitmap_.get());
  width_ = width;
  height_ = height;
  return memory_.get();
}

}  // namespace zantu
