/*
 * Turns PNG bytes into a GDI+ bitmap and paints it stretched, tiled, faded or at its own size.
 * Loading runs from resource to memory to DecodePng, and only a form that decoder reports as
 * unsupported goes on to GDI+. Either route hands over the finished bitmap together with the
 * storage it reads, since the bitmap is useless without it. The drawing methods do nothing on an
 * empty holder and report no failure. GDI+ must be started before a picture is created and shut
 * down after it is released.
 */
#include "controls/smart_bitmap_win.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "controls/png_decoder.h"
#include "platform/number_text.h"
#include "platform/win/com_ptr_win.h"
#include "platform/win/gdi_handles_win.h"
#include "platform/win/resource_bytes_win.h"
#include "platform/win/trace_win.h"

namespace zantu {
namespace {

namespace gp = Gdiplus::DllExports;

// Null means no override: ResourceModule then returns the module of the running executable.
std::atomic<HMODULE> g_resource_module{nullptr};

constexpr wchar_t kPngType[] = L"PNG";
constexpr float kPercent = 100.0f;

}  // namespace

HMODULE ResourceModule() {
  HMODULE module = g_resource_module.load();
  return module ? module : GetModuleHandleW(nullptr);
}

void SetResourceModule(HMODULE module) { g_resource_module.store(module); }

SmartBitmap::SmartBitmap() { StartGdiplus(); }

SmartBitmap::SmartBitmap(int identifier) {
  // Has to come before the load, which creates a GDI+ bitmap.
  StartGdiplus();
  (void)LoadFromResource(nullptr, identifier);  // it traces a failure
}

SmartBitmap::~SmartBitmap() {
  // The bitmap must go while GDI+ is still running. Left to the member's own destructor, it would
  // be disposed of after the shutdown, because members are destroyed after this body.
  Release();
  StopGdiplus();
}

// Although virtual, this runs in the class's own version when a constructor calls it, and so does
// StopGdiplus in the destructor. A zero token records a failed start, which StopGdiplus must not
// pair with a shutdown.
void SmartBitmap::StartGdiplus() {
  Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback, background thread, no external codecs
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

void SmartBitmap::StopGdiplus() {
  if (token_) Gdiplus::GdiplusShutdown(token_);
  token_ = 0;
}

bool SmartBitmap::LoadFromResource(HMODULE module, int identifier) {
  const auto bytes = ResourceBytes(module ? module : ResourceModule(), identifier, kPngType);
  if (!bytes) {
    Trace(u"PNG " + SignedDecimalText(identifier) + u" not found: the picture stays as it was", GetLastError());
    return false;
  }
  if (LoadFromMemory(bytes->data(), bytes->size())) return true;
  Trace(u"PNG " + SignedDecimalText(identifier) + u" not decoded: the holder is empty");
  return false;
}

bool SmartBitmap::LoadFromMemory(const void* bytes, std::size_t size) {
  Release();
  DecodedPng decoded;
  switch (DecodePng({static_cast<const std::uint8_t*>(bytes), size}, decoded)) {
    case PngDecodeResult::kCorrupt:
      return false;
    case PngDecodeResult::kUnsupported:
      // Only this case gets a second decoder; corrupt data is refused above without asking GDI+.
      return DecodeWithGdiplus(bytes, size);
    case PngDecodeResult::kDecoded:
      break;
  }
  // The bitmap reads the pixels where they are: they stay with the holder.
  Gdiplus::GpBitmap* created = nullptr;
  // The format tells GDI+ whether the fourth byte of a pixel counts as alpha. HasAlpha and
  // DrawRepeated later read it back from the bitmap.
  const Gdiplus::PixelFormat format = decoded.has_alpha ? PixelFormat32bppARGB : PixelFormat32bppRGB;
  // The stride is width * 4, so rows follow each other without padding: a picture 3 pixels wide
  // has rows of 12 bytes.
  const Gdiplus::GpStatus status =
      gp::GdipCreateBitmapFromScan0(decoded.width, decoded.height, decoded.width * 4, format,
                                    reinterpret_cast<BYTE*>(decoded.pixels.data()), &created);
  ScopedGpBitmap bitmap(created);
  if (status != Gdiplus::Ok || !bitmap) return false;
  // Moving the vector keeps its buffer at the same address, the one the bitmap was given. A copy
  // would leave the bitmap reading memory freed with `decoded`.
  pixels_ = std::move(decoded.pixels);
  image_ = std::move(bitmap);
  return true;
}

bool SmartBitmap::DecodeWithGdiplus(const void* bytes, std::size_t size) {
  // Declared before the bitmap, so that on a failed return the bitmap is destroyed before the
  // bytes it reads.
  ScopedLockedGlobal block = CopyToLockedGlobal(bytes, size);
  if (!block) return false;
  ScopedGpBitmap bitmap;
  {
    ComPtr<IStream> stream;  // the bitmap keeps its own reference
    // FALSE keeps the stream from freeing the block on its last release; the block belongs to
    // ScopedLockedGlobal.
    if (FAILED(CreateStreamOnHGlobal(block.get(), FALSE, stream.put())) || !stream) return false;
    Gdiplus::GpBitmap* decoded = nullptr;
    const Gdiplus::GpStatus status = gp::GdipCreateBitmapFromStream(stream.get(), &decoded);
    bitmap.reset(decoded);
    if (status != Gdiplus::Ok || !bitmap) return false;
  }
  data_ = std::move(block);
  image_ = std::move(bitmap);
  return true;
}

void SmartBitmap::Release() {
  // The picture before what it reads.
  image_.reset();
  data_.reset();
  pixels_ = {};
}

bool SmartBitmap::IsEmpty() const { return !image_; }

bool SmartBitmap::HasAlpha() const {
  if (IsEmpty()) return false;
  Gdiplus::PixelFormat format = 0;
  // A failed query counts as no alpha.
  return gp::GdipGetImagePixelFormat(image_.get(), &format) == Gdiplus::Ok && (format & PixelFormatAlpha) != 0;
}

int SmartBitmap::Width() const {
  UINT width = 0;
  if (image_) gp::GdipGetImageWidth(image_.get(), &width);
  return static_cast<int>(width);
}

int SmartBitmap::Height() const {
  UINT height = 0;
  if (image_) gp::GdipGetImageHeight(image_.get(), &height);
  return static_cast<int>(height);
}

void SmartBitmap::DrawInRect(const RECT& rect, HDC dc) {
  DrawSized(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dc);
}

// DrawInRect and DrawAt both end here through a virtual call, so an override of this method
// changes them too.
void SmartBitmap::DrawSized(int x, int y, int width, int height, HDC dc) {
  if (IsEmpty()) return;
  const ScopedGpGraphics graphics = GraphicsOn(dc);
  if (graphics) gp::GdipDrawImageRectI(graphics.get(), image_.get(), x, y, width, height);
}

void SmartBitmap::DrawAt(int x, int y, HDC dc) {
  if (IsEmpty()) return;
  DrawSized(x, y, Width(), Height(), dc);
}

namespace {

// The tiles of an opaque picture one column wide are that column stretched:
// GDI's StretchBlt of a bitmap made for this call gives exactly their
// pixels, where GDI+'s own stretch differs in its edge column and its tiling
// texture costs a thousand times more under Wine (1.5 ms for the progress
// bar's track, drawn on every paint). False when it could not draw.
bool StretchOpaqueColumn(Gdiplus::GpBitmap* image, int height, int from, int until, int y, HDC dc) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = 1;
  info.bmiHeader.biHeight = -height;  // top-down, as GDI+ lays out its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  ScopedBitmap column(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  ScopedMemoryDc column_dc(CreateCompatibleDC(dc));
  if (!column || !bits || !column_dc) return false;
  Gdiplus::BitmapData data{};
  const Gdiplus::GpRect all{0, 0, 1, height};
  // Locking as 32-bit RGB makes GDI+ convert, so a 24-bit picture also arrives as one 4-byte value
  // per pixel.
  if (gp::GdipBitmapLockBits(image, &all, Gdiplus::ImageLockModeRead, PixelFormat32bppRGB, &data) != Gdiplus::Ok)
    return false;
  // A row of the section is one 4-byte pixel without padding, so the target is indexed by row
  // alone. The source advances by Stride, which counts bytes and need not be 4.
  for (int row = 0; row < height; ++row)
    static_cast<std::uint32_t*>(bits)[row] =
        *reinterpret_cast<const std::uint32_t*>(static_cast<const BYTE*>(data.Scan0) + data.Stride * row);
  gp::GdipBitmapUnlockBits(image, &data);
  GdiFlush();
  // Declared last so that it ends first, before the device context and the bitmap it ties together
  // are freed.
  const ScopedSelectObject selection(column_dc.get(), column.get());
  return StretchBlt(dc, from, y, until - from, height, column_dc.get(), 0, 0, 1, height, SRCCOPY) != FALSE;
}

}  // namespace

void SmartBitmap::DrawRepeated(int from, int until, int y, HDC dc) {
  if (IsEmpty() || from >= until || !dc) return;
  const int width = Width();
  const int height = Height();
  // Both sizes must be positive: the width divides below, and the height sizes the column's
  // bitmap.
  if (width <= 0 || height <= 0) return;
  Gdiplus::PixelFormat format = 0;
  gp::GdipGetImagePixelFormat(image_.get(), &format);
  // A failed query leaves the format at 0, which counts as not opaque and leads to the texture
  // fill.
  const bool opaque = format == PixelFormat32bppRGB || format == PixelFormat24bppRGB;
  if (width == 1 && opaque && StretchOpaqueColumn(image_.get(), height, from, until, y, dc)) return;
  const ScopedGpGraphics graphics = GraphicsOn(dc);
  if (!graphics) return;
  // One fill with the picture as a tiling texture whose first tile starts at
  // (from, y): the same pixels as a DrawAt per tile, in one call instead of
  // one per column.
  Gdiplus::GpTexture* created = nullptr;
  const Gdiplus::GpStatus status = gp::GdipCreateTexture(image_.get(), Gdiplus::WrapModeTile, &created);
  const ScopedGpTexture texture(created);
  if (status != Gdiplus::Ok || !texture) return;
  gp::GdipTranslateTextureTransform(texture.get(), static_cast<float>(from), static_cast<float>(y),
                                    Gdiplus::MatrixOrderAppend);
  // Rounds up to whole tiles, so the last one may run past `until`. From 0 until 25 with a width
  // of 10 gives (25 + 9) / 10 = 3 tiles, painted up to 30.
  const int tiles = (until - from + width - 1) / width;
  gp::GdipFillRectangleI(graphics.get(), texture.get(), from, y, tiles * width, height);
}

void SmartBitmap::DrawFaded(int x, int y, HDC dc, int percent) {
  if (IsEmpty()) return;
  const ScopedGpGraphics graphics = GraphicsOn(dc);
  if (!graphics) return;
  Gdiplus::ColorMatrix matrix{};
  // The identity matrix leaves the colours as they are; only the alpha entry is then replaced. A
  // percent of 25 gives (100 - 25) / 100 = 0.75, multiplied into each pixel's own alpha. The
  // percent is not clamped here.
  for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1.0f;
  matrix.m[3][3] = (kPercent - static_cast<float>(percent)) / kPercent;  // the alpha factor

  Gdiplus::GpImageAttributes* created = nullptr;
  const Gdiplus::GpStatus status = gp::GdipCreateImageAttributes(&created);
  const ScopedGpImageAttributes attributes(created);
  if (status != Gdiplus::Ok || !attributes) return;
  gp::GdipSetImageAttributesColorMatrix(attributes.get(), Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                                        Gdiplus::ColorMatrixFlagsDefault);
  gp::GdipSetCompositingQuality(graphics.get(), Gdiplus::CompositingQualityHighSpeed);
  const int width = Width();
  const int height = Height();
  gp::GdipDrawImageRectRectI(graphics.get(), image_.get(), x, y, width, height, 0, 0, width, height, Gdiplus::UnitPixel,
                             attributes.get(), nullptr, nullptr);
}

}  // namespace zantu
