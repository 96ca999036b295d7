#include "platform/win/subclassed_window_win.h"

#include <exception>
#include <string>

#include "platform/number_text.h"
#include "platform/win/trace_win.h"

namespace zantu {

// Subclassing replaces the window procedure (GWLP_WNDPROC) and keeps the
// link to the object in the window's GWLP_USERDATA, which the system's
// control classes leave to the application. Both are read without leaving
// the process. comctl32's SetWindowSubclass would keep its link in a window
// property instead, and under Wine every property lookup, made for every
// message of every subclassed control, is a round trip to the Wine server.
struct SubclassedWindow::Link {
  SubclassedWindow* self;  // null once the object has let go of a window it could not unhook
  WNDPROC previous;
};

SubclassedWindow::~SubclassedWindow() { Detach(); }

bool SubclassedWindow::Attach(HWND window) {
  if (!window || hwnd_ || !IsWindow(window)) return false;
  if (GetWindowLongPtrW(window, GWLP_USERDATA) != 0) return false;  // someone else's, or ours already
  auto* link = new Link{this, nullptr};
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(link));
  SetLastError(0);
  const LONG_PTR previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
  if (previous == 0 && GetLastError() != 0) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete link;
    return false;
  }
  link->previous = reinterpret_cast<WNDPROC>(previous);
  link_ = link;
  hwnd_ = window;
  PreSubclassWindow();
  return true;
}

bool SubclassedWindow::AttachDlgItem(HWND dialog, int control_id) {
  const HWND control = GetDlgItem(dialog, control_id);
  if (Attach(control)) return true;
  Trace(u"AttachDlgItem",
        u"control " + SignedDecimalText(control_id) + (control ? u" not subclassed" : u" not found in the dialog"));
  return false;
}

void SubclassedWindow::Detach() {
  if (!hwnd_) return;
  if (GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowProc)) {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link_->previous));
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    delete link_;
  } else {
    // Subclassed again above us: our procedure stays in the chain and only
    // passes messages on, until the window goes.
    link_->self = nullptr;
  }
  link_ = nullptr;
  hwnd_ = nullptr;
}

SubclassedWindow::Link* SubclassedWindow::LinkOf(HWND window) {
  if (!window) return nullptr;
  return reinterpret_cast<Link*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

SubclassedWindow* SubclassedWindow::FromHandle(HWND window) {
  // Our procedure is on top, or anywhere in the chain below a later subclass:
  // the user data is ours only when our procedure was put there with it.
  Link* link = LinkOf(window);
  if (!link || !link->self || link->self->hwnd_ != window) return nullptr;
  return link->self;
}

bool SubclassedWindow::OnDrawItem(const DRAWITEMSTRUCT&) { return false; }
bool SubclassedWindow::OnMeasureItem(MEASUREITEMSTRUCT&) { return false; }

LRESULT SubclassedWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefaultProc(message, wparam, lparam);
}

LRESULT SubclassedWindow::DefaultProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return CallWindowProcW(link_->previous, hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK SubclassedWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Link* link = LinkOf(window);
  if (!link) return DefWindowProcW(window, message, wparam, lparam);
  const WNDPROC previous = link->previous;
  if (message == WM_NCDESTROY) {
    // The window goes: let it finish, then forget it.
    SubclassedWindow* self = link->self;
    if (self && self->hwnd_ == window) {
      self->hwnd_ = nullptr;
      self->link_ = nullptr;
    }
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowProc))
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    delete link;
    return CallWindowProcW(previous, window, message, wparam, lparam);
  }
  if (!link->self) return CallWindowProcW(previous, window, message, wparam, lparam);
  try {
    return link->self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    // As in the dialog procedure: the exception ends here, in the fatal
    // report, rather than unwinding through the system's frames.
    std::terminate();
  }
}

bool RouteOwnerDraw(HWND parent, UINT message, WPARAM, LPARAM lparam, LRESULT* result) {
  bool handled = false;
  if (message == WM_DRAWITEM) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    // For menus hwndItem is a menu handle, not a window.
    if (item && item->CtlType != ODT_MENU) {
      if (SubclassedWindow* control = SubclassedWindow::FromHandle(item->hwndItem))
        handled = control->OnDrawItem(*item);
    }
  } else if (message == WM_MEASUREITEM) {
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
    if (item && item->CtlType != ODT_MENU) {
      HWND child = GetDlgItem(parent, static_cast<int>(item->CtlID));
      if (SubclassedWindow* control = SubclassedWindow::FromHandle(child)) handled = control->OnMeasureItem(*item);
    }
  }
  if (handled && result) *result = TRUE;
  return handled;
}

}  // namespace zantu
