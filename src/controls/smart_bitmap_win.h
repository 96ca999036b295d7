#pragma once
// SmartBitmap: one PNG picture, decoded when it is loaded and drawn with its
// alpha channel through GDI+. Each holder starts GDI+ for itself and shuts it
// down again (GDI+ counts nested start-ups), so holders can live anywhere.
// The picture is decoded once, by the installer's own decoder
// (png_decoder.h) straight into the 32-bit pixels GDI+ draws from, which the
// GDI+ bitmap then reads; a PNG in a form that decoder leaves to the
// platform is decoded by GDI+ from a stream over a copy of its bytes. Every
// draw call makes its own GDI+ graphics object and nothing else is kept
// between draws.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/win/gdiplus_handles_win.h"

namespace zantu {

// The module whose "PNG" resources are loaded when a null module is given:
// the program's own unless set otherwise (tests point it at a module of test
// pictures). User-interface thread only.
HMODULE ResourceModule();
void SetResourceModule(HMODULE module);

class SmartBitmap {
 public:
  // An empty holder.
  SmartBitmap();
  // LoadFromResource(nullptr, identifier), which traces a failure.
  explicit SmartBitmap(int identifier);
  // Destroyed through its own type only: the draw operations are virtual,
  // the destructor is not.
  ~SmartBitmap();
  SmartBitmap(const SmartBitmap&) = delete;
  SmartBitmap& operator=(const SmartBitmap&) = delete;

  // Draws the whole picture stretched to the rectangle.
  virtual void DrawInRect(const RECT& rect, HDC dc);
  // Draws the whole picture into the rectangle x, y, width, height.
  virtual void DrawSized(int x, int y, int width, int height, HDC dc);
  // Draws the picture at its own size with its top-left corner at (x, y).
  virtual void DrawAt(int x, int y, HDC dc);
  // Like DrawAt with the opacity scaled to (100 - percent) / 100: 0 draws
  // opaque, 100 draws nothing visible.
  virtual void DrawFaded(int x, int y, HDC dc, int percent);
  // DrawAt at x = from, from + Width(), ... while x < until: the tiles of a
  // repeated column, drawn in one call instead of one per tile (for an
  // opaque picture one column wide, by GDI's stretch of that column).
  void DrawRepeated(int from, int until, int y, HDC dc);
  virtual void StartGdiplus();
  virtual void StopGdiplus();

  // Loads the "PNG" resource `identifier` of `module` (null: ResourceModule()).
  // A resource that is missing, empty or cannot be locked returns false and
  // leaves the holder exactly as it was; otherwise LoadFromMemory's result.
  // Either failure is traced, so a caller that goes on regardless may drop
  // the result.
  [[nodiscard]] bool LoadFromResource(HMODULE module, int identifier);

  // Decodes the bytes (the caller may free them at once). The previous
  // picture is released first, so a failure leaves the holder empty.
  [[nodiscard]] bool LoadFromMemory(const void* bytes, std::size_t size);

  bool IsEmpty() const;
  // True when the picture has an alpha channel: drawn, it blends with what
  // lies under it, so drawing it over itself changes the look.
  bool HasAlpha() const;
  // The picture's size, asked of the picture; 0 when empty.
  int Width() const;
  int Height() const;

 private:
  // The platform's decoder, for the forms ours leaves to it.
  bool DecodeWithGdiplus(const void* bytes, std::size_t size);
  void Release();

  ULONG_PTR token_ = 0;
  // The decoded pixels the picture reads (our decoder), or the locked copy
  // of the PNG bytes its stream reads (GDI+'s); declared before the picture
  // so the picture goes first.
  std::vector<std::uint32_t> pixels_;
  ScopedLockedGlobal data_;
  ScopedGpBitmap image_;
};

}  // namespace zantu
