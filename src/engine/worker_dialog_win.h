#pragma once
// WorkerDialogPort spoken as window messages to the wizard dialog's window:
// progress messages sent to control 1003, WM_WIZARD_NEXT_BANNER,
// WM_WIZARD_PAGE and WM_WIZARD_WORK_FAILED posted to the dialog, Next
// disabled with EnableWindow. It holds only the window handle, so a worker
// may use it after the dialog object is gone (calls on a destroyed window do
// nothing).
#include <windows.h>

#include "engine/worker_dialog_port.h"

namespace zantu {

class WinWorkerDialog : public WorkerDialogPort {
 public:
  explicit WinWorkerDialog(HWND dialog) : dialog_(dialog) {}
  void SetProgressRange(std::int32_t minimum, std::int32_t maximum) override;
  void SetProgressPosition(std::int32_t position) override;
  void RequestNextBanner() override;
  void DisableNext() override;
  void PostPage(std::int32_t page) override;
  void PostWorkFailed(std::int32_t page) override;
  void ShowProgressBar() override;
  void ShowMessage(const std::u16string& text) override;

 private:
  HWND dialog_;
};

}  // namespace zantu
