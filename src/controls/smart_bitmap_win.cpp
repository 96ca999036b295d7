#include "controls/smart_bitmap_win.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <atomic>
#include <cstring>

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
  (void)LoadFromResource(nullptr, identifier);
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

bool SmartBitmap::LoadFromResource(HMODULE module, int identifier) {
  if (!module) module = ResourceModule();
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(identifier), kPngType);
  if (!found) return false;
  const DWORD size = SizeofResource(module, found);
  if (size == 0) return false;
  HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return false;
  return LoadFromMemory(bytes, size);
}

bool SmartBitmap::LoadFromMemory(const void* bytes, std::size_t size) {
  Release();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block) return false;
  void* copy = GlobalLock(block);
  if (!copy) {
    GlobalFree(block);
    return false;
  }
  std::memcpy(copy, bytes, size);

  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(block, FALSE, &stream)) || !stream) {
    GlobalUnlock(block);
    GlobalFree(block);
    return false;
  }
  Gdiplus::GpBitmap* bitmap = nullptr;
  const Gdiplus::GpStatus status = gp::GdipCreateBitmapFromStream(stream, &bitmap);
  stream->Release();  // the bitmap keeps its own reference

  if (bitmap && status == Gdiplus::Ok) {
    image_ = bitmap;
    data_ = block;
    return true;
  }
  if (bitmap) gp::GdipDisposeImage(bitmap);
  GlobalUnlock(block);
  GlobalFree(block);
  return false;
}

void SmartBitmap::Release() {
  if (image_) gp::GdipDisposeImage(image_);
  image_ = nullptr;
  if (data_) {
    GlobalUnlock(data_);
    GlobalFree(data_);
  }
  data_ = nullptr;
}

int SmartBitmap::Width() const {
  UINT width = 0;
  if (image_) gp::GdipGetImageWidth(image_, &width);
  return static_cast<int>(width);
}

int SmartBitmap::Height() const {
  UINT height = 0;
  if (image_) gp::GdipGetImageHeight(image_, &height);
  return static_cast<int>(height);
}

void SmartBitmap::DrawInRect(const RECT& rect, HDC dc) {
  DrawSized(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, dc);
}

void SmartBitmap::DrawSized(int x, int y, int width, int height, HDC dc) {
  if (!image_) return;
  Graphics graphics(dc);
  if (graphics.get()) gp::GdipDrawImageRectI(graphics.get(), image_, x, y, width, height);
}

void SmartBitmap::DrawAt(int x, int y, HDC dc) {
  if (!image_) return;
  DrawSized(x, y, Width(), Height(), dc);
}

void SmartBitmap::DrawRepeated(int from, int until, int y, HDC dc) {
  if (!image_ || from >= until) return;
  const int width = Width();
  const int height = Height();
  if (width <= 0 || height <= 0) return;
  Graphics graphics(dc);
  if (!graphics.get()) return;
  // One fill with the picture as a tiling texture whose first tile starts at
  // (from, y): the same pixels as a DrawAt per tile, in one call instead of
  // one per column.
  Gdiplus::GpTexture* texture = nullptr;
  if (gp::GdipCreateTexture(image_, Gdiplus::WrapModeTile, &texture) != Gdiplus::Ok || !texture) return;
  gp::GdipTranslateTextureTransform(texture, static_cast<float>(from), static_cast<float>(y),
                                    Gdiplus::MatrixOrderAppend);
  const int tiles = (until - from + width - 1) / width;
  gp::GdipFillRectangleI(graphics.get(), texture, from, y, tiles * width, height);
  gp::GdipDeleteBrush(texture);
}

void SmartBitmap::DrawFaded(int x, int y, HDC dc, int percent) {
  if (!image_) return;
  Graphics graphics(dc);
  if (!graphics.get()) return;
  Gdiplus::ColorMatrix matrix{};
  for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1.0f;
  matrix.m[3][3] = (kPercent - static_cast<float>(percent)) / kPercent;  // the alpha factor

  Gdiplus::GpImageAttributes* attributes = nullptr;
  if (gp::GdipCreateImageAttributes(&attributes) != Gdiplus::Ok || !attributes) return;
  gp::GdipSetImageAttributesColorMatrix(attributes, Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                                        Gdiplus::ColorMatrixFlagsDefault);
  gp::GdipSetCompositingQuality(graphics.get(), Gdiplus::CompositingQualityHighSpeed);
  const int width = Width();
  const int height = Height();
  gp::GdipDrawImageRectRectI(graphics.get(), image_, x, y, width, height, 0, 0, width, height, Gdiplus::UnitPixel,
                             attributes, nullptr, nullptr);
  gp::GdipDisposeImageAttributes(attributes);
}

}  // namespace zantu
