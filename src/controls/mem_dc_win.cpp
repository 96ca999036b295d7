#include "controls/mem_dc_win.h"

#include <cwchar>

namespace zantu {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
constexpr int kClassNameLength = 16;

bool IsDialogWindow(HWND window) {
  wchar_t name[kClassNameLength] = {};
  return GetClassNameW(window, name, kClassNameLength) > 0 && std::wcscmp(name, kDialogClass) == 0;
}

}  // namespace

OffscreenSurface::~OffscreenSurface() {
  if (memory_ && previous_bitmap_) SelectObject(memory_.get(), previous_bitmap_);
}

HDC OffscreenSurface::Prepare(HDC target, int width, int height) {
  if (memory_ && bitmap_ && width == width_ && height == height_) return memory_.get();
  if (memory_ && previous_bitmap_) SelectObject(memory_.get(), previous_bitmap_);
  previous_bitmap_ = nullptr;
  bitmap_.reset();
  if (!memory_) memory_.reset(CreateCompatibleDC(target));
  if (!memory_) return nullptr;
  bitmap_.reset(CreateCompatibleBitmap(target, width, height));
  if (!bitmap_) return nullptr;
  previous_bitmap_ = SelectObject(memory_.get(), bitmap_.get());
  width_ = width;
  height_ = height;
  return memory_.get();
}

CMemDC::CMemDC(HDC target, const RECT* rect, OffscreenSurface* surface) : target_(target) {
  off_screen_ = GetDeviceCaps(target, TECHNOLOGY) != DT_RASPRINTER;
  if (rect) {
    rect_ = *rect;
  } else {
    GetClipBox(target, &rect_);
  }
  if (off_screen_) {
    RECT device = rect_;
    LPtoDP(target, reinterpret_cast<POINT*>(&device), 2);
    const int width = device.right - device.left;
    const int height = device.bottom - device.top;
    if (surface) {
      memory_dc_ = surface->Prepare(target, width, height);
    } else {
      memory_.reset(CreateCompatibleDC(target));
      bitmap_.reset(CreateCompatibleBitmap(target, width, height));
      if (memory_ && bitmap_) previous_bitmap_ = SelectObject(memory_.get(), bitmap_.get());
      memory_dc_ = memory_.get();
    }
    SetMapMode(memory_dc_, GetMapMode(target));
    SIZE extent{};
    GetWindowExtEx(target, &extent);
    SetWindowExtEx(memory_dc_, extent.cx, extent.cy, nullptr);
    GetViewportExtEx(target, &extent);
    SetViewportExtEx(memory_dc_, extent.cx, extent.cy, nullptr);
    SetWindowOrgEx(memory_dc_, rect_.left, rect_.top, nullptr);
  }
  FillBackground(surface);
}

void CMemDC::FillBackground(OffscreenSurface* surface) {
  HDC dc = this->dc();
  OffscreenSurface::WindowBackground found;
  if (surface && surface->background_) {
    found = *surface->background_;
  } else {
    HWND window = WindowFromDC(target_);
    found.has_window = window != nullptr;
    found.dialog = window && IsDialogWindow(window);
    // A class brush may also be a system colour index + 1, which FillRect accepts.
    found.class_brush = window ? reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)) : nullptr;
    if (surface && found.has_window) surface->background_ = found;
  }
  if (found.dialog) {
    FillRect(dc, &rect_, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  auto* class_brush = found.class_brush;
  if (class_brush) {
    FillRect(dc, &rect_, class_brush);
    return;
  }
  ScopedBrush brush(CreateSolidBrush(GetBkColor(target_)));
  if (brush) FillRect(dc, &rect_, brush.get());
}

CMemDC::~CMemDC() {
  if (off_screen_ && memory_dc_) {
    BitBlt(target_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, memory_dc_, rect_.left,
           rect_.top, SRCCOPY);
    if (memory_ && previous_bitmap_) SelectObject(memory_.get(), previous_bitmap_);
  }
}

CMeemDC::CMeemDC(const RECT& rect, HDC target) : target_(target), rect_(rect) {
  memory_.reset(CreateCompatibleDC(target));
  bitmap_.reset(CreateCompatibleBitmap(target, rect.right - rect.left, rect.bottom - rect.top));
  if (memory_ && bitmap_) previous_bitmap_ = SelectObject(memory_.get(), bitmap_.get());
}

CMeemDC::~CMeemDC() {
  if (!memory_) return;
  BitBlt(target_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, memory_.get(), rect_.left,
         rect_.top, SRCCOPY);
  if (previous_bitmap_) SelectObject(memory_.get(), previous_bitmap_);
}

}  // namespace zantu
