#pragma once
// Off-screen device contexts: a window paints into memory and the picture is
// copied to the screen in one step when the context goes, so nothing flickers.
#include <windows.h>

#include <optional>

#include "platform/win/gdi_handles_win.h"

namespace zantu {

// The memory context and bitmap of a window's CMemDC, kept from one paint to
// the next: under Wine making them costs more than the rest of a small
// control's paint (about 0.2 ms against 0.05 ms). A surface serves one
// window, whose class (dialog or not, background brush) it looks up once.
class OffscreenSurface {
 public:
  OffscreenSurface() = default;
  ~OffscreenSurface();
  OffscreenSurface(const OffscreenSurface&) = delete;
  OffscreenSurface& operator=(const OffscreenSurface&) = delete;

  // A memory context compatible with `target` holding a bitmap of exactly
  // width x height (made again when the size changes), or null.
  HDC Prepare(HDC target, int width, int height);

 private:
  friend class CMemDC;
  struct WindowBackground {
    bool has_window = false;
    bool dialog = false;
    HBRUSH class_brush = nullptr;
  };

  ScopedMemoryDc memory_;
  ScopedBitmap bitmap_;
  HGDIOBJ previous_bitmap_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::optional<WindowBackground> background_;
};

// For a paint handler. Covers `rect` (logical units; null: the target's clip
// box) with a bitmap in the target's mapping mode, first filled with the
// background of the target's window: the button-face colour for a dialog,
// else the window class's brush, else the target's background colour. On a
// printer context it draws straight onto the target and copies nothing.
// With a surface, its context and bitmap are used instead of new ones.
class CMemDC {
 public:
  explicit CMemDC(HDC target, const RECT* rect = nullptr, OffscreenSurface* surface = nullptr);
  // Copies the covered rectangle to the target.
  ~CMemDC();
  CMemDC(const CMemDC&) = delete;
  CMemDC& operator=(const CMemDC&) = delete;

  // Where to draw: the memory context, or the target itself on a printer.
  HDC dc() const { return off_screen_ ? memory_dc_ : target_; }
  const RECT& rect() const { return rect_; }

 private:
  void FillBackground(OffscreenSurface* surface);

  bool off_screen_ = false;
  ScopedBitmap bitmap_;
  HGDIOBJ previous_bitmap_ = nullptr;
  HDC target_;
  RECT rect_{};
  ScopedMemoryDc memory_;
  HDC memory_dc_ = nullptr;  // memory_, or the surface's context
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
  HGDIOBJ previous_bitmap_ = nullptr;
  HDC target_;
  RECT rect_;
  ScopedMemoryDc memory_;
};

}  // namespace zantu
