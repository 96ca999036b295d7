#pragma once
// SmartBitmap: one PNG picture decoded with GDI+ and drawn with its alpha
// channel. Each holder starts GDI+ for itself and shuts it down again (GDI+
// counts nested start-ups), so holders can live anywhere. The picture is
// decoded once: when loaded, or, for the deferred loads, when it is first
// needed (drawn or measured). Drawing a picture at its own size goes through
// a device-independent bitmap made once from the decoded picture (with its
// alpha pre-multiplied) and AlphaBlend or BitBlt, which is how GDI+ itself
// puts such a picture onto a device context; faded, stretched and tiled
// drawing goes through GDI+.
#include <windows.h>

#include <cstddef>
#include <optional>

#include "platform/win/gdi_handles_win.h"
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
  // LoadFromResource(nullptr, identifier), ignoring the result.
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
  // repeated column, drawn with one fill instead of one call per tile.
  void DrawRepeated(int from, int until, int y, HDC dc);
  virtual void StartGdiplus();
  virtual void StopGdiplus();

  // Loads the "PNG" resource `identifier` of `module` (null: ResourceModule()).
  // A resource that is missing, empty or cannot be locked returns false and
  // leaves the holder exactly as it was; otherwise LoadFromMemory's result.
  [[nodiscard]] bool LoadFromResource(HMODULE module, int identifier);

  // Like LoadFromResource, but the bytes are only copied now and decoded
  // when the picture is first needed. A missing, empty or unlockable resource
  // returns false and leaves the holder exactly as it was; otherwise the
  // previous picture is released and true returned, and bytes that do not
  // decode leave the holder empty when they are first needed: the same
  // pictures as LoadFromResource, later.
  bool LoadFromResourceWhenNeeded(HMODULE module, int identifier);

  // Decodes a copy of the bytes (the caller may free them at once). The
  // previous picture is released first, so a failure leaves the holder empty.
  [[nodiscard]] bool LoadFromMemory(const void* bytes, std::size_t size);

  // These decode bytes still waiting.
  bool IsEmpty() const;
  // True when the picture has an alpha channel: drawn, it blends with what
  // lies under it, so drawing it over itself changes the look.
  bool HasAlpha() const;
  // The picture's size; 0 when empty.
  int Width() const;
  int Height() const;

 private:
  // Copies the bytes into a new locked block, releasing the previous picture.
  bool StoreCopy(const void* bytes, std::size_t size);
  // Decodes the stored bytes if they wait; a failure empties the holder.
  void DecodeWaiting() const;
  // The picture as a device-independent bitmap for GDI, made on first use;
  // false when its pixel format has no such form.
  bool PrepareGdiForm() const;
  void Release();

  ULONG_PTR token_ = 0;
  // The PNG bytes and the picture decoded from them (the bytes stay locked
  // for as long as the picture reads from its stream); mutable because a
  // deferred load decodes when the picture is first asked for. Declared in
  // this order so the picture goes before its bytes.
  mutable ScopedLockedGlobal data_;
  mutable ScopedGpBitmap image_;
  mutable bool waiting_ = false;  // data_ holds bytes not decoded yet
  mutable int width_ = 0;
  mutable int height_ = 0;
  // The GDI form: 32 bits per pixel, top-down, pre-multiplied when the
  // picture has alpha, held selected in a memory context for as long as it
  // exists (making one per draw costs more under Wine than the draw). The
  // selection goes first, then the context, then the bitmap.
  mutable ScopedBitmap gdi_form_;
  mutable ScopedMemoryDc gdi_form_dc_;
  mutable std::optional<ScopedSelectObject> gdi_form_selection_;
  mutable bool gdi_form_tried_ = false;
  mutable bool gdi_form_alpha_ = false;
};

}  // namespace zantu
