#pragma once
// Move-only owners of GDI+ flat-API objects (a graphics object on a device
// context, pictures, textures, image attributes) and of the locked memory
// block a decoded picture reads from. The GDI+ types are only declared here, so this
// header does not bring <gdiplus.h> along.
#include <windows.h>

#include <cstddef>

#include "platform/win/handles_win.h"

namespace Gdiplus {
class GpGraphics;
class GpBitmap;
class GpTexture;
class GpImageAttributes;
}  // namespace Gdiplus

namespace zantu {

// GdipDeleteGraphics.
struct GpGraphicsTraits {
  using Handle = Gdiplus::GpGraphics*;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h);
};
using ScopedGpGraphics = UniqueHandle<GpGraphicsTraits>;

// A graphics object that draws on the context (GdipCreateFromHDC); empty when
// the context is null or GDI+ refuses it.
ScopedGpGraphics GraphicsOn(HDC dc);

// GdipDisposeImage.
struct GpBitmapTraits {
  using Handle = Gdiplus::GpBitmap*;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h);
};
using ScopedGpBitmap = UniqueHandle<GpBitmapTraits>;

// GdipDeleteBrush.
struct GpTextureTraits {
  using Handle = Gdiplus::GpTexture*;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h);
};
using ScopedGpTexture = UniqueHandle<GpTextureTraits>;

// GdipDisposeImageAttributes.
struct GpImageAttributesTraits {
  using Handle = Gdiplus::GpImageAttributes*;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h);
};
using ScopedGpImageAttributes = UniqueHandle<GpImageAttributesTraits>;

// A GlobalAlloc block held locked: GlobalUnlock, then GlobalFree.
struct LockedGlobalTraits {
  using Handle = HGLOBAL;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) {
    GlobalUnlock(h);
    GlobalFree(h);
  }
};
using ScopedLockedGlobal = UniqueHandle<LockedGlobalTraits>;

// A movable block with a copy of the bytes, left locked; empty when it cannot
// be allocated or locked.
ScopedLockedGlobal CopyToLockedGlobal(const void* bytes, std::size_t size);

}  // namespace zantu
