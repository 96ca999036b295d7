#pragma once
// Pixels for the skin's system tests: the installer's own "PNG" resources,
// read from its file and decoded with GDI+, and what the screen shows of a
// window, read back from the screen as a user sees it.
#include <windows.h>
// After windows.h:
// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/paths.h"
#include "support/screenshot.h"
#include "support/wait.h"

namespace zantu::systest::skin {

namespace gp = Gdiplus::DllExports;

// Screen pixels are 0x00RRGGBB; picture pixels 0xAARRGGBB.
inline constexpr std::uint32_t kRgbMask = 0x00FFFFFF;
inline constexpr int kOpaque = 255;
inline std::uint32_t RgbOf(std::uint32_t argb) { return argb & kRgbMask; }
inline int AlphaOf(std::uint32_t argb) { return static_cast<int>(argb >> 24); }
constexpr std::uint32_t Rgb(int r, int g, int b) {
  return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
inline std::string Hex(std::uint32_t value) {
  char text[16];
  wsprintfA(text, "%08X", value);
  return text;
}

using systest::GdiplusSession;

// A picture as 32-bit pixels, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  Gdiplus::PixelFormat decoded_format = 0;  // what GDI+ made of the file

  bool empty() const { return pixels.empty(); }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
};

// Decodes PNG bytes as the installer does: a stream over a global block and
// GdipCreateBitmapFromStream. Nullopt when GDI+ refuses them. Needs a live
// GdiplusSession.
inline std::optional<Picture> DecodePng(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  if (!block) return std::nullopt;
  void* copy = GlobalLock(block);
  if (!copy) {
    GlobalFree(block);
    return std::nullopt;
  }
  CopyMemory(copy, bytes.data(), bytes.size());
  GlobalUnlock(block);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(block, TRUE, &stream)) || !stream) {
    GlobalFree(block);
    return std::nullopt;
  }
  Gdiplus::GpBitmap* bitmap = nullptr;
  const Gdiplus::GpStatus status = gp::GdipCreateBitmapFromStream(stream, &bitmap);
  std::optional<Picture> out;
  if (status == Gdiplus::Ok && bitmap) {
    Picture picture;
    UINT width = 0, height = 0;
    gp::GdipGetImageWidth(bitmap, &width);
    gp::GdipGetImageHeight(bitmap, &height);
    gp::GdipGetImagePixelFormat(bitmap, &picture.decoded_format);
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.pixels.resize(static_cast<std::size_t>(width) * height);
    Gdiplus::GpRect all(0, 0, picture.width, picture.height);
    Gdiplus::BitmapData data{};
    data.Width = width;
    data.Height = height;
    data.Stride = static_cast<INT>(width * 4);
    data.PixelFormat = PixelFormat32bppARGB;
    data.Scan0 = picture.pixels.data();
    if (gp::GdipBitmapLockBits(bitmap, &all, Gdiplus::ImageLockModeRead | Gdiplus::ImageLockModeUserInputBuf,
                               PixelFormat32bppARGB, &data) == Gdiplus::Ok) {
      gp::GdipBitmapUnlockBits(bitmap, &data);
      out = std::move(picture);
    }
  }
  if (bitmap) gp::GdipDisposeImage(bitmap);
  stream->Release();  // frees the block
  return out;
}

// The built installer's file loaded as data: its "PNG" resources as bytes and
// as decoded pictures (decoded once each).
class InstallerImages {
 public:
  InstallerImages()
      : module_(LoadLibraryExW(InstallerPath().c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  ~InstallerImages() {
    pictures_.clear();
    if (module_) FreeLibrary(module_);
  }
  InstallerImages(const InstallerImages&) = delete;
  InstallerImages& operator=(const InstallerImages&) = delete;

  bool loaded() const { return module_ != nullptr && gdiplus_.ok(); }

  // The resource's bytes; nullopt when the installer has no such "PNG".
  std::optional<std::string> Bytes(int id) const {
    HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), L"PNG");
    if (!found) return std::nullopt;
    HGLOBAL loaded = LoadResource(module_, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes), SizeofResource(module_, found));
  }

  // The decoded picture; empty when missing or undecodable.
  const Picture& Png(int id) {
    auto found = pictures_.find(id);
    if (found != pictures_.end()) return found->second;
    Picture picture;
    if (const auto bytes = Bytes(id))
      if (auto decoded = DecodePng(*bytes)) picture = std::move(*decoded);
    return pictures_.emplace(id, std::move(picture)).first->second;
  }

  // Every integer identifier of type "PNG" in the file.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    EnumResourceNamesW(module_, L"PNG", &CollectId, reinterpret_cast<LONG_PTR>(&ids));
    return ids;
  }

 private:
  static BOOL CALLBACK CollectId(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
    if (IS_INTRESOURCE(name))
      reinterpret_cast<std::vector<int>*>(list)->push_back(static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
    return TRUE;
  }

  GdiplusSession gdiplus_;
  HMODULE module_;
  std::map<int, Picture> pictures_;
};

// What the screen shows in a rectangle, 0x00RRGGBB, top row first.
struct ScreenShot {
  RECT area{};
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] &
           kRgbMask;
  }
  friend bool operator==(const ScreenShot& a, const ScreenShot& b) {
    return EqualRect(&a.area, &b.area) && a.pixels == b.pixels;
  }
};

// Reads the screen in `area` (screen coordinates).
inline ScreenShot CaptureScreen(const RECT& area) {
  ScreenShot shot;
  shot.area = area;
  shot.width = area.right - area.left;
  shot.height = area.bottom - area.top;
  if (shot.width <= 0 || shot.height <= 0) return shot;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shot.width;
  info.bmiHeader.biHeight = -shot.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap && bits) {
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, shot.width, shot.height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    shot.pixels.assign(first, first + static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
    for (auto& pixel : shot.pixels) pixel &= kRgbMask;
    SelectObject(memory, previous);
  }
  if (bitmap) DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return shot;
}

// The window's client area in screen coordinates (a frameless popup: the
// whole window).
inline RECT ClientOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return client;
}

// A child's rectangle in its parent's client coordinates.
inline RECT RectInParent(HWND parent, HWND child) {
  RECT rect{};
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// The client area once the screen has stopped changing there (a banner
// fading in, late repaints): two looks 100 ms apart agree. Pending paints
// are flushed first.
inline ScreenShot CaptureSettled(HWND window) {
  constexpr DWORD kSettleTimeoutMs = 5000;
  constexpr DWORD kLookIntervalMs = 100;
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ScreenShot shot = CaptureScreen(ClientOnScreen(window));
  WaitUntil(
      [&] {
        Sleep(kLookIntervalMs);  // the pause between two looks; the wait is bounded by the condition
        ScreenShot again = CaptureScreen(ClientOnScreen(window));
        const bool settled = again == shot;
        shot = std::move(again);
        return settled;
      },
      kSettleTimeoutMs);
  return shot;
}

// Saves the pixels as a PNG file, for people to look at.
inline bool SavePng(const ScreenShot& shot, const std::wstring& path) {
  static const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  if (shot.pixels.empty()) return false;
  GdiplusSession gdiplus;
  std::vector<std::uint32_t> pixels = shot.pixels;
  Gdiplus::GpBitmap* bitmap = nullptr;
  if (gp::GdipCreateBitmapFromScan0(shot.width, shot.height, shot.width * 4, PixelFormat32bppRGB,
                                    reinterpret_cast<BYTE*>(pixels.data()), &bitmap) != Gdiplus::Ok)
    return false;
  const bool saved = gp::GdipSaveImageToFile(bitmap, path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
  gp::GdipDisposeImage(bitmap);
  return saved;
}

}  // namespace zantu::systest::skin
