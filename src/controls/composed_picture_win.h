#pragma once
// A picture that changes seldom, composed once into a bitmap compatible with
// the screen and afterwards copied in one step, until its key or its size
// changes or it is forgotten. For backgrounds that are the same on every
// paint: the pixels are those of composing them on each paint, at the cost
// of one copy.
#include <windows.h>

#include "controls/mem_dc_win.h"

namespace zantu {

class ComposedPicture {
 public:
  // Copies the picture of `key` (width x height) to (0, 0) of `dc`; first
  // composes it with compose(memory_dc) when the key or the size differ from
  // the kept one, or it was forgotten. Composes straight onto `dc` when no
  // bitmap can be made.
  template <typename Compose>
  void Draw(HDC dc, int key, int width, int height, Compose&& compose) {
    const bool fits = composed_ && key == key_ && width == width_ && height == height_;
    HDC memory = surface_.Prepare(dc, width, height);
    if (!memory) {
      composed_ = false;
      compose(dc);
      return;
    }
    if (!fits) {
      PatBlt(memory, 0, 0, width, height, BLACKNESS);  // as a new bitmap starts
      compose(memory);
      composed_ = true;
      key_ = key;
      width_ = width;
      height_ = height;
    }
    BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
  }

  // The next Draw composes again (a picture it is made of has changed).
  void Forget() { composed_ = false; }

 private:
  OffscreenSurface surface_;
  bool composed_ = false;
  int key_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace zantu
