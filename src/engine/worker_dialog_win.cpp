/*
 * Carries a worker's calls to the dialog's window through its handle alone. Progress updates are
 * sent and so wait for the dialog's thread, while banner, page and failure requests are posted and
 * return at once.
 */
#include "engine/worker_dialog_win.h"

#include <commctrl.h>

#include "engine/worker_messages.h"
#include "platform/win/message_box_win.h"
#include "res/resource.h"

namespace zantu {

static_assert(kWindowMessageUser == WM_USER);

void WinWorkerDialog::SetProgressRange(std::int32_t minimum, std::int32_t maximum) {
  // The control is looked up again on each call. Once the dialog is destroyed the lookup gives
  // null, and the message then reaches no window.
  SendMessageW(GetDlgItem(dialog_, IDC_PROGRESS), PBM_SETRANGE32, static_cast<WPARAM>(minimum),
               static_cast<LPARAM>(maximum));
}

void WinWorkerDialog::SetProgressPosition(std::int32_t position) {
  SendMessageW(GetDlgItem(dialog_, IDC_PROGRESS), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void WinWorkerDialog::RequestNextBanner() { PostMessageW(dialog_, WM_WIZARD_NEXT_BANNER, 0, 0); }

void WinWorkerDialog::DisableNext() { EnableWindow(GetDlgItem(dialog_, IDC_NEXT), FALSE); }

void WinWorkerDialog::PostPage(std::int32_t page) {
  PostMessageW(dialog_, WM_WIZARD_PAGE, static_cast<WPARAM>(page), 0);
}

void WinWorkerDialog::PostWorkFailed(std::int32_t page) {
  PostMessageW(dialog_, WM_WIZARD_WORK_FAILED, static_cast<WPARAM>(page), 0);
}

void WinWorkerDialog::ShowProgressBar() { ShowWindow(GetDlgItem(dialog_, IDC_PROGRESS), SW_SHOW); }

void WinWorkerDialog::ShowMessage(const std::u16string& text) {
  // A destroyed window cannot own a message box, so the box then opens without an owner and the
  // user still sees the worker's text.
  AppMessageBox(IsWindow(dialog_) ? dialog_ : nullptr, text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace zantu
