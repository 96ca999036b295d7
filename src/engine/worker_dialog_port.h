#pragma once
// What the two workers may do to the wizard dialog, from their own threads.
// The dialog's implementation speaks only window messages to window handles
// (see worker_dialog_win.h), so nothing here touches the dialog object.
#include <cstdint>
#include <string>

namespace zantu {

class WorkerDialogPort {
 public:
  virtual ~WorkerDialogPort() = default;

  // PBM_SETRANGE32 sent to the progress control 1003 (waits for the dialog's
  // thread).
  virtual void SetProgressRange(std::int32_t minimum, std::int32_t maximum) = 0;
  // PBM_SETPOS sent to control 1003.
  virtual void SetProgressPosition(std::int32_t position) = 0;
  // Asks for the next banner: WM_WIZARD_NEXT_BANNER posted to the dialog.
  virtual void RequestNextBanner() = 0;
  // Disables the Next button 1000.
  virtual void DisableNext() = 0;
  // WM_WIZARD_PAGE with the page, posted to the dialog.
  virtual void PostPage(std::int32_t page) = 0;
  // WM_WIZARD_WORK_FAILED with the worker's page, posted to the dialog.
  virtual void PostWorkFailed(std::int32_t page) = 0;
  // Shows the progress control 1003.
  virtual void ShowProgressBar() = 0;
  // A message box with the text, an exclamation icon and OK, captioned with
  // the executable's base name and owned by the dialog; returns when the user
  // has dismissed it.
  virtual void ShowMessage(const std::u16string& text) = 0;
};

}  // namespace zantu
