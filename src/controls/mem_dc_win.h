#pragma once
// Off-screen device contexts: a window paints into memory and the picture is
// copied to the screen in one step when the context goes, so nothing flickers.
#include <windows.h>

#include <optional>

#include "platform/win/gdi_handles_win.h"

namespace zantu {

// For a paint handler. Covers `rect` (logical units; null: the target's clip
// box) with a bitmap in the target's mapping mode, first filled with the
// background of the target's window: the button-face colour for a dialog,
// else the window class's brush, else the target's background colour. On a
// printer context it draws straight onto the target and copies nothing.
class CMemDC {
 public:
  explicit CMemDC(HDC target, const RECT* rect = nullptr);
  // Copies the covered rectangle to the target.
  ~CMemDC();
  CMemDC(const CMemDC&) = delete;
  CMemDC& operator=(const CMemDC&) = delete;

  // Where to draw: the memory context, or the target itself on a printer.
  HDC dc() const { return off_screen_ ? memory_.get() : target_; }
  const RECT& rect() const { return rect_; }

 private:
  void FillBackground();

  bool off_screen_ = false;
  ScopedBitmap bitmap_;
  HDC target_;
  RECT rect_{};
  ScopedMemoryDc memory_;
  // The bitmap selected into the memory context; it goes first.
  std::optional<ScopedSelectObject> selected_bitmap_;
};

// For the dialog's background: a bitmap of the rectangle's size, no fill, no
// coordinate mapping, so drawing coordinates equal the target's only for a
// rectangle at (0, 0) (the whole client area).
class CMeemDC {
 public:
  CMeemDC(const RECT& rect, HDC target);
  // Copies the rectangle to the target at the same coordinates.
  ~CMeemDC();
  CMeemDC(const CMeemDC&) = delete;
  CMeemDC& operator=(const CMeemDC&) = delete;

  HDC dc() const { return memory_.get(); }

 private:
  ScopedBitmap bitmap_;
  HDC target_;
  RECT rect_;
  ScopedMemoryDc memory_;
  // The bitmap selected into the memory context; it goes first.
  std::optional<ScopedSelectObject> selected_bitmap_;
};

}  // namespace zantu
