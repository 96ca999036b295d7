/*
 * Builds what the skinned-control tests run on. Pictures are encoded to PNG bytes in memory,
 * written as resources into a temporary copy of the running program, and loaded from there while a
 * UseResourceModule lives. Controls are children of a HostWindow, whose window procedure passes
 * owner drawing on and notes notifications and commands in one process-wide log. A test drives a
 * control with messages, lets Pump empty the queue, has Render paint the control into a Canvas and
 * then compares exact pixel colours. The log starts afresh with every HostWindow, so two hosts
 * alive together would share it.
 */
#pragma once
// Helpers of the skinned-control tests: small PNG pictures made with GDI+,
// a module holding them as "PNG" resources, an off-screen 32-bit picture to
// draw into and read back, and a top-level window hosting the controls that
// routes owner drawing and records what its children tell it.
#include <windows.h>
// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "controls/smart_bitmap_win.h"
#include "platform/win/subclassed_window_win.h"
#include "support/wait.h"

namespace zantu::controls_test {

namespace gp = Gdiplus::DllExports;

// ARGB as GDI+ has it: 0xAARRGGBB.
constexpr std::uint32_t Argb(int a, int r, int g, int b) {
  // Each channel is widened to unsigned before the shift, because 255 << 24 does not fit a signed
  // int. Argb(255, 10, 10, 10) gives 0xFF0A0A0A.
  return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
         (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}
// COLORREF keeps red in its low byte and ARGB keeps blue there, so the channels are taken apart
// and put together again. RGB(0, 0, 120) is 0x00780000 and becomes 0xFF000078.
constexpr std::uint32_t Opaque(COLORREF c) { return Argb(255, GetRValue(c), GetGValue(c), GetBValue(c)); }

// Keeps GDI+ running for a scope. GDI+ objects must be made and disposed of inside that scope, and
// a copy would shut the same token down twice, so copying is off.
class GdiplusSession {
 public:
  GdiplusSession() {
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
  }
  ~GdiplusSession() { Gdiplus::GdiplusShutdown(token_); }
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;

 private:
  ULONG_PTR token_ = 0;
};

// The bytes of a PNG of that size whose pixel (x, y) is pixel(x, y) (ARGB).
inline std::string MakePng(int width, int height, const std::function<std::uint32_t(int, int)>& pixel) {
  // Declared first so that it is destroyed last, after the bitmap and the stream are gone on every
  // way out.
  GdiplusSession session;
  static const CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
  Gdiplus::GpBitmap* bitmap = nullptr;
  // With stride 0 and no pixel buffer, GDI+ allocates the pixels itself. A failure leaves the
  // pointer null, and the result is then an empty string.
  gp::GdipCreateBitmapFromScan0(width, height, 0, PixelFormat32bppARGB, nullptr, &bitmap);
  if (!bitmap) return {};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) gp::GdipBitmapSetPixel(bitmap, x, y, pixel(x, y));
  }
  IStream* stream = nullptr;
  std::string bytes;
  // TRUE ties the memory block to the stream: the last Release frees it, so the bytes have to be
  // copied out before that.
  if (SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) && stream) {
    if (gp::GdipSaveImageToStream(bitmap, stream, &kPngEncoder, nullptr) == Gdiplus::Ok) {
      HGLOBAL block = nullptr;
      GetHGlobalFromStream(stream, &block);
      STATSTG stat{};
      // The length comes from the stream, since the global block behind it may be larger than what
      // was written.
      stream->Stat(&stat, STATFLAG_NONAME);
      const void* data = GlobalLock(block);
      bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(stat.cbSize.QuadPart));
      GlobalUnlock(block);
    }
    stream->Release();
  }
  gp::GdipDisposeImage(bitmap);
  return bytes;
}

inline std::string SolidPng(int width, int height, std::uint32_t argb) {
  return MakePng(width, height, [argb](int, int) { return argb; });
}

// A copy of this test program with the given "PNG" resources added, loaded as
// a resource-only module. Unloaded and deleted when it goes.
class PngModule {
 public:
  // Each step that fails returns early and leaves module_ null, so callers test get() before
  // relying on the pictures.
  explicit PngModule(const std::map<int, std::string>& pngs) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    wchar_t file[MAX_PATH] = {};
    // Passing 0 makes Windows pick a unique name and create an empty file under it. The copy below
    // must therefore be allowed to overwrite, which is what its FALSE means.
    GetTempFileNameW(folder, L"png", 0, file);
    path_ = file;
    if (!CopyFileW(self, path_.c_str(), FALSE)) return;
    HANDLE update = BeginUpdateResourceW(path_.c_str(), FALSE);
    if (!update) return;
    for (const auto& [id, bytes] : pngs) {
      UpdateResourceW(update, L"PNG", MAKEINTRESOURCEW(id), MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL),
                      const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size()));
    }
    // FALSE here means "do not discard": the resources reach the file only in this call, so
    // loading has to come after it.
    if (!EndUpdateResourceW(update, FALSE)) return;
    // Loaded as data, the copy serves resource lookups only and none of its code runs.
    module_ = LoadLibraryExW(path_.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  }
  ~PngModule() {
    // The module is unloaded first because a file that is still mapped cannot be deleted. The path
    // is set before the copy is tried, so the temporary file also goes when a later step failed.
    if (module_) FreeLibrary(module_);
    if (!path_.empty()) DeleteFileW(path_.c_str());
  }
  PngModule(const PngModule&) = delete;
  PngModule& operator=(const PngModule&) = delete;

  HMODULE get() const { return module_; }

 private:
  std::wstring path_;
  HMODULE module_ = nullptr;
};

// Makes `module` the one SmartBitmap loads from while it lives.
class UseResourceModule {
 public:
  // The end of the scope sets null, not the module that was set before, so these scopes must not
  // be nested.
  explicit UseResourceModule(HMODULE module) { SetResourceModule(module); }
  ~UseResourceModule() { SetResourceModule(nullptr); }
  UseResourceModule(const UseResourceModule&) = delete;
  UseResourceModule& operator=(const UseResourceModule&) = delete;
};

// A top-down 32-bit DIB section selected into a memory context.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill = RGB(255, 0, 255)) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height stores the top row first, so pixel (x, y) is simply element y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
    // The context's own bitmap is kept so that the destructor can put it back; a bitmap must not
    // be deleted while it is selected.
    previous_ = SelectObject(dc_, bitmap_);
    Fill(fill);
  }
  ~Canvas() {
    // A canvas that was moved from has no context and owns nothing to free.
    if (!dc_) return;
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Canvas(Canvas&& other) noexcept
      : width_(other.width_),
        height_(other.height_),
        dc_(std::exchange(other.dc_, nullptr)),
        bitmap_(std::exchange(other.bitmap_, nullptr)),
        previous_(std::exchange(other.previous_, nullptr)),
        bits_(std::exchange(other.bits_, nullptr)) {}
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }

  void Fill(COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, width_, height_};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
    // GDI may batch drawing calls. Code that reads the pixel memory directly has to flush first or
    // it could see old contents.
    GdiFlush();
  }
  COLORREF Pixel(int x, int y) const {
    GdiFlush();
    // The section holds 0x00RRGGBB, the reverse of COLORREF, so 0x00780000 is returned as RGB(120,
    // 0, 0). Nothing checks the range: x and y must lie inside the canvas.
    const std::uint32_t v = bits_[static_cast<std::size_t>(y) * width_ + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  }
  std::vector<COLORREF> Pixels() const {
    std::vector<COLORREF> out;
    out.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) out.push_back(Pixel(x, y));
    }
    return out;
  }
  // Whether a pixel of exactly that colour lies in [x0, x1) x [y0, y1).
  bool Contains(COLORREF colour, int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (Pixel(x, y) == colour) return true;
      }
    }
    return false;
  }

 private:
  int width_;
  int height_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
};

// What the host window was told by its children.
struct HostLog {
  // Filled together with notify_ids, one entry each per WM_NOTIFY, so equal indexes belong to the
  // same notification.
  std::vector<UINT> notify_codes;
  std::vector<UINT_PTR> notify_ids;
  // The raw WPARAM of each WM_COMMAND: control id in the low word, notification code in the high
  // word.
  std::vector<WPARAM> commands;
  int draw_items = 0;
};

// One log for the whole process, because the plain window procedure has no test object to write
// to.
inline HostLog& Log() {
  static HostLog log;
  return log;
}

inline LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  // Owner drawing gets the first chance at every message. Only a WM_DRAWITEM that was really
  // routed is counted, not other messages the router may take.
  if (RouteOwnerDraw(window, message, wparam, lparam, &result)) {
    if (message == WM_DRAWITEM) ++Log().draw_items;
    return result;
  }
  if (message == WM_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(lparam);
    Log().notify_codes.push_back(header->code);
    Log().notify_ids.push_back(header->idFrom);
    return 0;
  }
  if (message == WM_COMMAND) {
    Log().commands.push_back(wparam);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// A visible, topmost popup at (100, 100) with a white background.
class HostWindow {
 public:
  static constexpr int kLeft = 100;
  static constexpr int kTop = 100;

  explicit HostWindow(int width = 700, int height = 300) {
    // A window class name can be registered only once per process, so a static initialiser does it
    // for the first host and later hosts reuse it.
    static const bool registered = [] {
      INITCOMMONCONTROLSEX init{sizeof init, ICC_PROGRESS_CLASS | ICC_STANDARD_CLASSES};
      InitCommonControlsEx(&init);
      WNDCLASSW wc{};
      wc.lpfnWndProc = HostProc;
      wc.hInstance = GetModuleHandleW(nullptr);
      wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
      wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
      wc.lpszClassName = L"ZantuControlsTestHost";
      return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    Log() = HostLog{};
    // A popup without border or caption has its client area at the window's own origin, so a child
    // at x = 20 starts at screen x = 120. Topmost keeps other windows from taking the mouse.
    hwnd_ = CreateWindowExW(WS_EX_TOPMOST, L"ZantuControlsTestHost", L"controls test", WS_POPUP | WS_VISIBLE, kLeft,
                            kTop, width, height, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    UpdateWindow(hwnd_);
  }
  ~HostWindow() {
    if (hwnd_) DestroyWindow(hwnd_);
  }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  HWND hwnd() const { return hwnd_; }

  HWND AddChild(const wchar_t* window_class, const wchar_t* text, DWORD style, int id, int x, int y, int width,
                int height) {
    // For a child window the menu parameter carries the control id. The child is not stored here;
    // destroying the host destroys it too.
    return CreateWindowExW(0, window_class, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, hwnd_,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  }

 private:
  HWND hwnd_ = nullptr;
};

// Lets queued and posted messages run.
inline void Pump() {
  // Returns as soon as the queue is empty and does not wait, so something that arrives later needs
  // another call or a timed wait.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// Draws a window's client area into the canvas as the window paints it.
inline void Render(HWND window, Canvas& canvas) {
  // The message is sent, not posted, so the control has painted into the canvas when it returns.
  // Nothing is read from the screen.
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
  GdiFlush();
}

}  // namespace zantu::controls_test
