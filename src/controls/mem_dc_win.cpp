/*
 * Lends a paint handler a memory context and copies its picture to the target in the destructor,
 * so the object's scope decides when the drawing appears. The target is only borrowed and must
 * outlive the object.
 */
#include "controls/mem_dc_win.h"

#include <cwchar>

namespace zantu {
namespace {

constexpr wchar_t kDialogClass[] = L"#32770";
// A longer class name is cut to 15 characters, which still cannot equal the six of the dialog
// class.
constexpr int kClassNameLength = 16;

bool IsDialogWindow(HWND window) {
  wchar_t name[kClassNameLength] = {};
  return GetClassNameW(window, name, kClassNameLength) > 0 && std::wcscmp(name, kDialogClass) == 0;
}

}  // namespace

CMemDC::CMemDC(HDC target, const RECT* rect) : target_(target) {
  off_screen_ = GetDeviceCaps(target, TECHNOLOGY) != DT_RASPRINTER;
  if (rect) {
    rect_ = *rect;
  } else {
    GetClipBox(target, &rect_);
  }
  if (off_screen_) {
    // The rectangle is in logical units but a bitmap is sized in pixels, so its corners are
    // converted first.
    RECT device = rect_;
    LPtoDP(target, reinterpret_cast<POINT*>(&device), 2);
    memory_.reset(CreateCompatibleDC(target));
    bitmap_.reset(CreateCompatibleBitmap(target, device.right - device.left, device.bottom - device.top));
    if (memory_ && bitmap_) selected_bitmap_.emplace(memory_.get(), bitmap_.get());
    HDC memory = memory_.get();
    SetMapMode(memory, GetMapMode(target));
    SIZE extent{};
    GetWindowExtEx(target, &extent);
    // In the isotropic mode the window extent must be set before the viewport extent.
    SetWindowExtEx(memory, extent.cx, extent.cy, nullptr);
    GetViewportExtEx(target, &extent);
    SetViewportExtEx(memory, extent.cx, extent.cy, nullptr);
    // Lets callers draw with the target's coordinates: with rect_.left at 40, x = 40 falls on the
    // bitmap's first column. The destructor's copy relies on this too.
    SetWindowOrgEx(memory, rect_.left, rect_.top, nullptr);
  }
  FillBackground();
}

void CMemDC::FillBackground() {
  HDC dc = this->dc();
  // Null for a context that belongs to no window, which leads to the target's background colour
  // below.
  HWND window = WindowFromDC(target_);
  if (window && IsDialogWindow(window)) {
    FillRect(dc, &rect_, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  // A class brush may also be a system colour index + 1, which FillRect accepts.
  auto* class_brush = window ? reinterpret_cast<HBRUSH>(GetClassLongPtrW(window, GCLP_HBRBACKGROUND)) : nullptr;
  if (class_brush) {
    FillRect(dc, &rect_, class_brush);
    return;
  }
  ScopedBrush brush(CreateSolidBrush(GetBkColor(target_)));
  if (brush) FillRect(dc, &rect_, brush.get());
}

CMemDC::~CMemDC() {
  if (off_screen_ && memory_) {
    BitBlt(target_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, memory_.get(),
           rect_.left, rect_.top, SRCCOPY);
  }
}

CMeemDC::CMeemDC(const RECT& rect, HDC target) : target_(target), rect_(rect) {
  memory_.reset(CreateCompatibleDC(target));
  bitmap_.reset(CreateCompatibleBitmap(target, rect.right - rect.left, rect.bottom - rect.top));
  if (memory_ && bitmap_) selected_bitmap_.emplace(memory_.get(), bitmap_.get());
}

CMeemDC::~CMeemDC() {
  if (!memory_) return;
  BitBlt(target_, rect_.left, rect_.top, rect_.right - rect_.left, rect_.bottom - rect_.top, memory_.get(), rect_.left,
         rect_.top, SRCCOPY);
}

}  // namespace zantu
