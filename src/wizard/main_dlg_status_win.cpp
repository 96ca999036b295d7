// The status line of a worker's page once the worker has failed.
#include "wizard/failure_status.h"
#include "wizard/main_dlg_win.h"

namespace zantu {

void CMainDlg::ShowWorkFailed(int page) {
  const std::optional<FailedWork> work = FailedWorkOfPage(page);
  if (!work) return;
  // SetCaption repaints the label over the freshly painted background, so
  // the old text does not show through.
  Label(StatusLabelOf(*work))
      .SetCaption(FailureStatusText(*work, language_manager_->Text_Language(), ItemText(IDC_CANCEL_BUTTON)));
}

}  // namespace zantu
