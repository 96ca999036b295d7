/*
 * Holds the closing calls of the GDI+ owners, which need the full GDI+ headers, and the helpers
 * that make a graphics object and a locked memory copy.
 */
#include "platform/win/gdiplus_handles_win.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <cstring>

namespace zantu {

namespace {
// A block not locked (yet): GlobalFree only.
struct UnlockedGlobalTraits {
  using Handle = HGLOBAL;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { GlobalFree(h); }
};
}  // namespace

void GpGraphicsTraits::Close(Handle h) { Gdiplus::DllExports::GdipDeleteGraphics(h); }

ScopedGpGraphics GraphicsOn(HDC dc) {
  Gdiplus::GpGraphics* graphics = nullptr;
  if (dc) Gdiplus::DllExports::GdipCreateFromHDC(dc, &graphics);
  // Still null when there was no context, which makes the owner empty.
  return ScopedGpGraphics(graphics);
}

void GpBitmapTraits::Close(Handle h) { Gdiplus::DllExports::GdipDisposeImage(h); }

// A texture is a kind of brush in GDI+, so it is deleted as one.
void GpTextureTraits::Close(Handle h) { Gdiplus::DllExports::GdipDeleteBrush(h); }

void GpImageAttributesTraits::Close(Handle h) { Gdiplus::DllExports::GdipDisposeImageAttributes(h); }

ScopedLockedGlobal CopyToLockedGlobal(const void* bytes, std::size_t size) {
  // This owner only frees, so a failed lock does not lead to an unlock.
  UniqueHandle<UnlockedGlobalTraits> block(GlobalAlloc(GMEM_MOVEABLE, size));
  if (!block) return {};
  void* copy = GlobalLock(block.get());
  if (!copy) return {};
  std::memcpy(copy, bytes, size);
  // The block passes over still locked; its new owner unlocks and frees it.
  return ScopedLockedGlobal(block.release());
}

}  // namespace zantu
