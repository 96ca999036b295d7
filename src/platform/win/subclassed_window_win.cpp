#include "platform/win/subclassed_window_win.h"

#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/number_text.h"
#include "platform/win/accessible_windows_win.h"
#include "platform/win/trace_win.h"

namespace zantu {

// Subclassing replaces the window procedure (GWLP_WNDPROC) and keeps the
// link to the object in a table of this process, found by window. Neither is
// a round trip to the window manager: under Wine, comctl32's
// SetWindowSubclass looks its data up in a window property on every message
// of every subclassed control, and a write of the window's user data goes to
// the Wine server too; the window procedure itself is kept in the process.
struct SubclassedWindow::Link {
  SubclassedWindow* self;  // null once the object has let go of a window it could not unhook
  WNDPROC previous;
};

namespace {

// The links of every window this class subclasses. A window procedure runs
// on its window's thread, so the table is shared by threads and locked.
class LinkTable {
 public:
  template <typename Link>
  Link* Find(HWND window) {
    const std::lock_guard lock(mutex_);
    for (const auto& [handle, link] : links_)
      if (handle == window) return static_cast<Link*>(link);
    return nullptr;
  }
  void Add(HWND window, void* link) {
    const std::lock_guard lock(mutex_);
    links_.emplace_back(window, link);
  }
  void Remove(HWND window) {
    const std::lock_guard lock(mutex_);
    std::erase_if(links_, [window](const auto& entry) { return entry.first == window; });
  }

 private:
  std::mutex mutex_;
  std::vector<std::pair<HWND, void*>> links_;
};

// Never destroyed: a window may still go while the process ends.
LinkTable& Links() {
  static LinkTable* const table = new LinkTable;
  return *table;
}

}  // namespace

SubclassedWindow::~SubclassedWindow() { Detach(); }

bool SubclassedWindow::Attach(HWND window) {
  if (!window || hwnd_ || !IsWindow(window)) return false;
  if (LinkOf(window)) return false;  // ours already
  // Complete before the procedure is in place, for the first message.
  auto* link = new Link{this, reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC))};
  Links().Add(window, link);
  link_ = link;
  hwnd_ = window;
  SetLastError(0);
  const LONG_PTR previous = SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProc));
  if (previous == 0 && GetLastError() != 0) {
    Links().Remove(window);
    delete link;
    link_ = nullptr;
    hwnd_ = nullptr;
    return false;
  }
  link->previous = reinterpret_cast<WNDPROC>(previous);
  PreSubclassWindow();
  return true;
}

bool SubclassedWindow::AttachDlgItem(HWND dialog, int control_id) {
  const HWND control = GetDlgItem(dialog, control_id);
  if (Attach(control)) return true;
  Trace(u"control " + SignedDecimalText(control_id) + (control ? u" not subclassed" : u" not found in the dialog"));
  return false;
}

void SubclassedWindow::Detach() {
  if (!hwnd_) return;
  if (GetWindowLongPtrW(hwnd_, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&WindowProc)) {
    SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link_->previous));
    Links().Remove(hwnd_);
    delete link_;
  } else {
    // Subclassed again above us: our procedure stays in the chain and only
    // passes messages on, until the window goes.
    link_->self = nullptr;
  }
  link_ = nullptr;
  hwnd_ = nullptr;
}

SubclassedWindow::Link* SubclassedWindow::LinkOf(HWND window) { return window ? Links().Find<Link>(window) : nullptr; }

SubclassedWindow* SubclassedWindow::FromHandle(HWND window) {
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
    Links().Remove(window);
    delete link;
    return CallWindowProcW(previous, window, message, wparam, lparam);
  }
  if (!link->self) return CallWindowProcW(previous, window, message, wparam, lparam);
  try {
    SubclassedWindow* self = link->self;
    if (message == WM_GETOBJECT && self->accessible_answers_)
      if (const std::optional<LRESULT> answer = self->accessible_answers_->Answer(window, wparam, lparam))
        return *answer;
    return self->HandleMessage(message, wparam, lparam);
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
