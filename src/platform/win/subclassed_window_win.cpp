#include "platform/win/subclassed_window_win.h"

#include <commctrl.h>

#include <exception>
#include <optional>
#include <string>

#include "platform/number_text.h"
#include "platform/win/accessible_windows_win.h"
#include "platform/win/trace_win.h"

namespace zantu {
namespace {

// One subclass identifier for all our objects; the object is the reference data.
constexpr UINT_PTR kSubclassId = 0x5A4E;

}  // namespace

SubclassedWindow::~SubclassedWindow() { Detach(); }

bool SubclassedWindow::Attach(HWND window) {
  if (!window || hwnd_) return false;
  if (!SetWindowSubclass(window, &SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) return false;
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
  RemoveWindowSubclass(hwnd_, &SubclassProc, kSubclassId);
  hwnd_ = nullptr;
}

SubclassedWindow* SubclassedWindow::FromHandle(HWND window) {
  DWORD_PTR ref = 0;
  if (!window || !GetWindowSubclass(window, &SubclassProc, kSubclassId, &ref)) return nullptr;
  return reinterpret_cast<SubclassedWindow*>(ref);
}

bool SubclassedWindow::OnDrawItem(const DRAWITEMSTRUCT&) { return false; }
bool SubclassedWindow::OnMeasureItem(MEASUREITEMSTRUCT&) { return false; }

LRESULT SubclassedWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefaultProc(message, wparam, lparam);
}

LRESULT SubclassedWindow::DefaultProc(UINT message, WPARAM wparam, LPARAM lparam) {
  return DefSubclassProc(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK SubclassedWindow::SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                                DWORD_PTR ref) {
  auto* self = reinterpret_cast<SubclassedWindow*>(ref);
  if (message == WM_NCDESTROY) {
    // The window goes: let it finish, then forget it.
    RemoveWindowSubclass(window, &SubclassProc, kSubclassId);
    if (self->hwnd_ == window) self->hwnd_ = nullptr;
    return DefSubclassProc(window, message, wparam, lparam);
  }
  try {
    if (message == WM_GETOBJECT && self->accessible_answers_)
      if (const std::optional<LRESULT> answer = self->accessible_answers_->Answer(window, wparam, lparam))
        return *answer;
    return self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    // As in the dialog procedure: the exception ends here, in the fatal
    // report, rather than unwinding through comctl32 and user32.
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
