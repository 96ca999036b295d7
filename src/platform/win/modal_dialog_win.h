#pragma once
// A modal dialog over DialogBoxParamW. The object is bound to its window at
// WM_INITDIALOG and unbound at WM_NCDESTROY; messages go to HandleMessage.
// An exception that leaves HandleMessage is caught in the dialog procedure
// and ends the process through std::terminate (the fatal report): it never
// unwinds through the system's frames.
#include <windows.h>

#include <optional>

namespace zantu {

class ModalDialog {
 public:
  explicit ModalDialog(int template_id) : template_id_(template_id) {}
  virtual ~ModalDialog() = default;
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  // Runs the dialog; returns the EndDialog result, or -1 when it could not be made.
  INT_PTR DoModal(HWND owner = nullptr);

  HWND hwnd() const { return hwnd_; }
  void EndDialog(INT_PTR result) { ::EndDialog(hwnd_, result); }

 protected:
  // Return a value to answer the message (for WM_INITDIALOG: TRUE to let the
  // system set the focus); std::nullopt leaves it to the default handling.
  virtual std::optional<INT_PTR> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;

  // Sets the message result for messages whose answer goes through
  // DWLP_MSGRESULT (WM_NCHITTEST, WM_NOTIFY ...). A few messages take the
  // dialog procedure's return value itself instead (WM_CTLCOLOR*,
  // WM_QUERYDRAGICON, WM_INITDIALOG ...): return that value directly.
  INT_PTR Answer(LRESULT result) {
    SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, result);
    return TRUE;
  }

 private:
  static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  int template_id_;
  HWND hwnd_ = nullptr;
};

}  // namespace zantu
