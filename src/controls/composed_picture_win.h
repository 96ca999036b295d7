#pragma once
// A picture that changes seldom, composed once into a bitmap compatible with
// the screen and afterwards copied in one step, until its key or its size
// changes or it is forgotten. For backgrounds that are the same on every
// paint: the pixels are those of composing them on each paint, at the cost
// of one copy.
#include <windows.h>

#include "platform/win/gdi_handles_win.h"

namespace zantu {

class ComposedPicture {
 public:
  // Copies the picture of `key` (width x height) to (0, 0) of `dc`; first
  // composes it with compose(memory_dc) when the key or the size differ from
  // the kept one. Composes and copies straight onto `dc` when no bitmap can
  // be made.
  template <typename Compose>
  void Draw(HDC dc, int key, int width, int height, Compose&& compose) {
    ScopedMemoryDc memory(CreateCompatibleDC(dc));
    if (!memory) return;
    if (!bitmap_ || key != key_ || width != width_ || height != height_) {
      bitmap_.reset(CreateCompatibleBitmap(dc, width, height));
      if (!bitmap_) {
        compose(dc);
        return;
      }
      ScopedSelectObject selection(memory.get(), bitmap_.get());
      compose(memory.get());
      key_ = key;
      width_ = width;
      height_ = height;
    }
    ScopedSelectObject selection(memory.get(), bitmap_.get());
    BitBlt(dc, 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
  }

  // The next Draw composes again (a picture it is made of has changed).
  void Forget() { bitmap_.reset(); }

 private:
  ScopedBitmap bitmap_;
  int key_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace zantu
