/*
 * Copies the window's rectangle from the screen into a memory bitmap, then either encodes it as
 * PNG through GDI+ or reads out its raw pixels. SaveSettledScreenshot compares such raw copies
 * until two in a row are equal, then takes a new capture for the file. Because the source is the
 * screen, another window lying on top is captured too.
 */
#include "support/screenshot.h"

#include <objidl.h>
// After objidl.h:
#include <gdiplus.h>

#include "support/paths.h"
#include "support/wait.h"

namespace zantu::systest {

namespace {

// The PNG encoder of GDI+.
const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

}  // namespace

GdiplusSession::GdiplusSession() {
  Gdiplus::GdiplusStartupInput input;
  ok_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
}

GdiplusSession::~GdiplusSession() {
  if (ok_) Gdiplus::GdiplusShutdown(token_);
}

std::wstring ScreenshotDir() {
  const std::wstring folder = BuildDir() + L"\\screenshots";
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

bool SaveWindowScreenshot(HWND window, const std::wstring& png_path) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return false;
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return false;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  const BOOL copied = BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  // The bitmap must be out of the device context before GDI+ uses it, and before it is deleted.
  SelectObject(memory, previous);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  bool saved = false;
  if (copied) {
    // The session lives to the end of this block, so the image is disposed before GDI+ shuts down.
    GdiplusSession gdiplus;
    Gdiplus::GpBitmap* image = nullptr;
    if (gdiplus.ok() && Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, &image) == Gdiplus::Ok) {
      saved = Gdiplus::DllExports::GdipSaveImageToFile(image, png_path.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok;
      Gdiplus::DllExports::GdipDisposeImage(image);
    }
  }
  DeleteObject(bitmap);
  return saved;
}

namespace {

// The window's pixels as the screen shows them, for telling whether they still change.
std::string ScreenBytes(HWND window) {
  RECT rect{};
  if (!GetWindowRect(window, &rect)) return {};
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return {};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  SelectObject(memory, previous);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height asks for rows from top to bottom.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // At 32 bits a pixel takes 4 bytes and rows need no padding: 10 by 5 pixels give 200 bytes.
  std::string bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, '\0');
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), bytes.data(), &info, DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return bytes;
}

}  // namespace

void SaveSettledScreenshot(HWND window, const std::wstring& name) {
  constexpr DWORD kSettleTimeoutMs = 3000;
  constexpr DWORD kLookIntervalMs = 100;
  // Paints what is already pending, children included, without invalidating anything more.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  std::string shot = ScreenBytes(window);
  WaitUntil(
      [&] {
        Sleep(kLookIntervalMs);  // the pause between two looks; the wait itself is bounded
        std::string again = ScreenBytes(window);
        const bool settled = again == shot;
        // Each look is compared with the one just before it, so a slow change restarts the
        // comparison. If the window is gone, both looks are empty and count as settled.
        shot = std::move(again);
        return settled;
      },
      kSettleTimeoutMs);
  // Runs after a time-out too, so a window that keeps changing still leaves a picture.
  SaveWindowScreenshot(window, ScreenshotDir() + L"\\" + name + L".png");
}

}  // namespace zantu::systest
