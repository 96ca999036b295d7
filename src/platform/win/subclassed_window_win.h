#pragma once
// Our control objects over existing windows (the dialog template's
// controls): the object subclasses the window (its window procedure, with the
// link to the object in a table of the process), receives its messages in
// HandleMessage and lets go of it when the window is destroyed (WM_NCDESTROY)
// or the object is. An exception that leaves HandleMessage is caught in the
// window procedure and ends the process through std::terminate (the fatal
// report).
//
// Owner drawing. Windows sends WM_DRAWITEM (and WM_MEASUREITEM) to the
// control's PARENT, not to the control. The parent's window or dialog
// procedure hands them to RouteOwnerDraw, which finds the control object of
// the child window and calls its OnDrawItem / OnMeasureItem.
#include <windows.h>

#include "platform/win/gdi_handles_win.h"

namespace zantu {

class AccessibleWindows;

class SubclassedWindow {
 public:
  SubclassedWindow(const SubclassedWindow&) = delete;
  SubclassedWindow& operator=(const SubclassedWindow&) = delete;

  // Subclasses `window` and then calls PreSubclassWindow. False when the
  // window is null, this object is already attached, another object of this
  // class is attached to the window, or subclassing fails.
  [[nodiscard]] bool Attach(HWND window);
  // Attach to the dialog's control with that identifier. A failure is also
  // traced with the identifier, since callers carry on without the control.
  [[nodiscard]] bool AttachDlgItem(HWND dialog, int control_id);
  // Removes the subclass; the window itself stays.
  void Detach();

  HWND hwnd() const { return hwnd_; }

  // The object attached to `window` by this class, or null.
  static SubclassedWindow* FromHandle(HWND window);

  // Where a screen reader's WM_GETOBJECT is answered before HandleMessage
  // sees it (AccessibleWindows::Attach); null: by the window itself.
  void set_accessible_answers(const AccessibleWindows* answers) { accessible_answers_ = answers; }

  // Owner drawing routed from the parent; each returns whether it drew or
  // measured. The defaults do nothing.
  virtual bool OnDrawItem(const DRAWITEMSTRUCT& item);
  virtual bool OnMeasureItem(MEASUREITEMSTRUCT& item);

 protected:
  SubclassedWindow() = default;
  // Detaches when the object goes before its window.
  virtual ~SubclassedWindow();

  // Called once the window is subclassed: the place to adjust styles and
  // take the window's font.
  virtual void PreSubclassWindow() {}

  // Every message of the window. The default passes it on.
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // The window's own processing of a message (the procedure it had before).
  LRESULT DefaultProc(UINT message, WPARAM wparam, LPARAM lparam);

  // Paints with `paint(HDC)` for WM_PAINT (into the DC in wParam when one is
  // given, else between BeginPaint and EndPaint) and for WM_PRINTCLIENT.
  // True when the message was one of the two; its result is then 0.
  template <typename Paint>
  bool PaintMessage(UINT message, WPARAM wparam, Paint&& paint) {
    if (message == WM_PRINTCLIENT || (message == WM_PAINT && wparam)) {
      paint(reinterpret_cast<HDC>(wparam));
      return true;
    }
    if (message != WM_PAINT) return false;
    ScopedPaint scoped(hwnd());
    paint(scoped.get());
    return true;
  }

 private:
  struct Link;
  static Link* LinkOf(HWND window);
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  HWND hwnd_ = nullptr;
  const AccessibleWindows* accessible_answers_ = nullptr;
  Link* link_ = nullptr;  // owned by the window while attached
};

// For the parent's window procedure: if `message` is WM_DRAWITEM or
// WM_MEASUREITEM for a child that a SubclassedWindow is attached to, lets that
// object handle it, stores the message result (TRUE) in *result and returns
// true. Returns false for anything else (result untouched), leaving the
// message to the parent. A dialog procedure returns TRUE for a routed message.
bool RouteOwnerDraw(HWND parent, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);

}  // namespace zantu
