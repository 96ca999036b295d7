#include "platform/win/modal_dialog_win.h"

#include <exception>

namespace zantu {

INT_PTR ModalDialog::DoModal(HWND owner) {
  return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(template_id_), owner, &ModalDialog::DialogProc,
                         reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK ModalDialog::DialogProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (message == WM_INITDIALOG) {
    self = reinterpret_cast<ModalDialog*>(lparam);
    SetWindowLongPtrW(window, DWLP_USER, lparam);
    self->hwnd_ = window;
  }
  if (!self) return FALSE;
  std::optional<INT_PTR> result;
  try {
    result = self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    // No exception may unwind through the system's frames that called us.
    // Terminating inside the handler gives the terminate handler (the fatal
    // report) this exception as the current one.
    std::terminate();
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, DWLP_USER, 0);
    self->hwnd_ = nullptr;
  }
  return result.value_or(FALSE);
}

}  // namespace zantu
