#include "controls/smart_bitmap_win.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "platform/win/com_ptr_win.h"
#include "platform/win/resource_bytes_win.h"

namespace zantu {
namespace {

namespace gp = Gdiplus::DllExports;

std::atomic<HMODULE> g_resource_module{nullptr};

constexpr wchar_t kPngType[] = L"PNG";
constexpr float kPercent = 100.0f;

// Creates a graphics object on the context for one draw call.
class Graphics {
 public:
  explicit Graphics(HDC dc) {
    if (dc) gp::GdipCreateFromHDC(dc, &graphics_);
  }
  ~Graphics() {
    if (graphics_) gp::GdipDeleteGraphics(graphics_);
  }
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;
  Gdiplus::GpGraphics* get() const { return graphics_; }

 private:
  Gdiplus::GpGraphics* graphics_ = nullptr;
};

}  // namespace

HMODULE ResourceModule() {
  HMODULE module = g_resource_module.load();
  return module ? module : GetModuleHandleW(nullptr);
}

void SetResourceModule(HMODULE module) { g_resource_module.store(module); }

SmartBitmap::SmartBitmap() { StartGdiplus(); }

SmartBitmap::SmartBitmap(int identifier) {
  StartGdiplus();
  (void)LoadFromResourceWhenNeeded(nullptr, identifier);
}

SmartBitmap::~SmartBitmap() {
  Release();
  StopGdiplus();
}

void SmartBitmap::StartGdiplus() {
  Gdiplus::GdiplusStartupInput input;  // version 1, no debug callback, background thread, no external codecs
  if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok) token_ = 0;
}

void SmartBitmap::StopGdiplus() {
  if (token_) Gdiplus::GdiplusShutdown(token_);
  token_ = 0;
}

namespace {

// The resource's bytes, or nullopt when it is missing, empty or cannot be locked.
std::optional<std::span<const std::uint8_t>> FindPngResource(HMODULE module, int identifier) {
  return ResourceBytes(module ? module : ResourceModule(), identifier, kPngType);
}

}  // namespace

bool SmartBitmap::LoadFromResource(HMODULE module, int identifier) {
  const auto bytes = FindPngResource(module, identifier);
  if (!bytes) return false;
  return LoadFromMemory(bytes->data(), bytes->size());
}

bool SmartBitmap::LoadFromResourceWhenNeeded(HMODULE module, int identifier) {
  const auto bytes = FindPngResource(module, identifier);
  if (!bytes) return false;
  if (StoreCopy(bytes->data(), bytes->size())) waiting_ = true;
  return true;
}

bool SmartBitmap::LoadFromMemory(const void* bytes, std::size_t size) {
  if (!StoreCopy(bytes, size)) return false;
  waiting_ = true;
  DecodeWaiting();
  return static_cast<bool>(image_);
}

bool SmartBitmap::StoreCopy(const void* bytes, std::size_t size) {
  Release();
  data_ = CopyToLockedGlobal(bytes, size);
  return static_cast<bool>(data_);
}

void SmartBitmap::DecodeWaiting() const {
  if (!waiting_) return;
  waiting_ = false;
  // Whatever fails below, the bytes and any picture go with these holders.
  ScopedLockedGlobal block = std::move(data_);
  ScopedGpBitmap bitmap;
  {
    ComPtr<IStream> stream;  // the bitmap keeps its own reference
    if (FAILED(CreateStreamOnHGlobal(block.get(), FALSE, stream.put())) || !stream) return;
    Gdiplus::GpBitmap* decoded = nullptr;
    const Gdiplus::GpStatus status = gp::GdipCreateBitmapFromStream(stream.get(), &decoded);
    bitmap.reset(decoded);
    if (status != Gdiplus::Ok) return;
  }
  if (!bitmap) return;
  UINT width = 0;
  UINT height = 0;
  gp::GdipGetImageWidth(bitmap.get(), &width);
  gp::GdipGetImageHeight(bitmap.get(), &height);
  data_ = std::move(block);
  image_ = std::move(bitmap);
  width_ = static_cast<int>(width);
  height_ = static_cast<int>(height);
}

bool SmartBitmap::PrepareGdiForm() const {
  if (gdi_form_tried_) return static_cast<bool>(gdi_form_);
  gdi_form_tried_ = true;
  if (!image_ || width_ <= 0 || height_ <= 0) return false;
  Gdiplus::PixelFormat format = 0;
  if (gp::GdipGetImagePixelFormat(image_.get(), &format) != Gdiplus::Ok) return false;
  // The formats GDI+ draws onto a context through GDI: with alpha by
  // AlphaBlend of pre-multiplied pixels, without alpha by a plain copy.
  const bool alpha = format == PixelFormat32bppARGB || format == PixelFormat32bppPARGB;
  const bool opaque = format == PixelFormat24bppRGB || format == PixelFormat32bppRGB;
  if (!alpha && !opaque) return false;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width_;
  info.bmiHeader.biHeight = -height_;  // top-down, as GDI+ lays out its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  ScopedBitmap dib(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!dib || !bits) return false;
  Gdiplus::BitmapData data{};
  const Gdiplus::GpRect all{0, 0, width_, height_};
  const Gdiplus::PixelFormat wanted = alpha ? PixelFormat32bppPARGB : PixelFormat32bppRGB;
  if (gp::GdipBitmapLockBits(image_.get(), &all, Gdiplus::ImageLockModeRead, wanted, &data) != Gdiplus::Ok)
    return false;
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y)
    std::memcpy(static_cast<std::uint8_t*>(bits) + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(data.Scan0) + static_cast<std::ptrdiff_t>(data.Stride) * y, row);
  gp::GdipBitmapUnlockBits(image_.get(), &data);
  GdiFlush();
  ScopedMemoryDc dc(CreateCompatibleDC(nullptr));
  if (!dc) return false;
  gdi_form_ = std::move(dib);
  gdi_form_dc_ = std::move(dc);
  gdi_form_selection_.emplace(gdi_form_dc_.get(), gdi_form_.get());
  gdi_form_alpha_ = alpha;
  return true;
}

void SmartBitmap::Release() {
  // The GDI form before the picture, the picture before its bytes.
  gdi_form_selection_.reset();
  gdi_form_dc_.reset();
  gdi_form_.reset();
  gdi_form_tried_ = false;
  gdi_form_alpha_ = false;
  image_.reset();
  data_.reset();
  waiting_ = false;
  width_ = 0;
  height_ = 0;
}

bool SmartBitmap::IsEmpty() const {
  DecodeWaiting();
  return !image_;
}

bool SmartBitmap::HasAlpha() const {
  if (IsEmpty()) return false;
  if (PrepareGdiForm()) return gdi_form_alpha_;
  Gdiplus::PixelFormat format = 0;
  return gp::GdipGetImagePixelFormat(image_.get(), &format) == Gdiplus::Ok && (format & PixelFormatAlpha) != 0;
}

int SmartBitmap::Width() const {
  DecodeWaiting();
  return width_;
}

int SmartBitmap::Height() const {
  DecodeWaiting();
  return height_;
}

void SmartBitmap::DrawInRect(const RECT& rect, HDC dc) {
  DrawSized(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dc);
}

void SmartBitmap::DrawSized(int x, int y, int width, int height, HDC dc) {
  if (IsEmpty() || !dc) return;
  if (width == width_ && height == height_ && PrepareGdiForm()) {
    if (gdi_form_alpha_) {
      const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
      GdiAlphaBlend(dc, x, y, width, height, gdi_form_dc_.get(), 0, 0, width, height, blend);
    } else {
      BitBlt(dc, x, y, width, height, gdi_form_dc_.get(), 0, 0, SRCCOPY);
    }
    return;
  }
  Graphics graphics(dc);
  if (graphics.get()) gp::GdipDrawImageRectI(graphics.get(), image_.get(), x, y, width, height);
}

void SmartBitmap::DrawAt(int x, int y, HDC dc) {
  if (IsEmpty()) return;
  DrawSized(x, y, Width(), Height(), dc);
}

void SmartBitmap::DrawRepeated(int from, int until, int y, HDC dc) {
  if (IsEmpty() || from >= until) return;
  const int width = Width();
  const int height = Height();
  if (width <= 0 || height <= 0) return;
  Graphics graphics(dc);
  if (!graphics.get()) return;
  // One fill with the picture as a tiling texture whose first tile starts at
  // (from, y): the same pixels as a DrawAt per tile, in one call instead of
  // one per column.
  Gdiplus::GpTexture* created = nullptr;
  const Gdiplus::GpStatus status = gp::GdipCreateTexture(image_.get(), Gdiplus::WrapModeTile, &created);
  const ScopedGpTexture texture(created);
  if (status != Gdiplus::Ok || !texture) return;
  gp::GdipTranslateTextureTransform(texture.get(), static_cast<float>(from), static_cast<float>(y),
                                    Gdiplus::MatrixOrderAppend);
  const int tiles = (until - from + width - 1) / width;
  gp::GdipFillRectangleI(graphics.get(), texture.get(), from, y, tiles * width, height);
}

void SmartBitmap::DrawFaded(int x, int y, HDC dc, int percent) {
  if (IsEmpty()) return;
  if (percent == 0 && PrepareGdiForm()) {
    // Opaque: the same pixels as DrawAt, without GDI+'s colour matrix.
    DrawAt(x, y, dc);
    return;
  }
  Graphics graphics(dc);
  if (!graphics.get()) return;
  Gdiplus::ColorMatrix matrix{};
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
