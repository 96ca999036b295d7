#include "engine/download_worker_win.h"

#include <string_view>
#include <utility>

#include "config/network_bounds_win.h"
#include "engine/download_run.h"
#include "engine/wininet_download_win.h"
#include "engine/worker_dialog_win.h"
#include "platform/win/detached_thread_win.h"
#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

// The trace of each DownloadOutcome. No default: a new outcome without a
// text does not compile.
std::u16string_view OutcomeText(DownloadOutcome outcome) {
  switch (outcome) {
    case DownloadOutcome::kCompleted:
      return u"package downloaded";
    case DownloadOutcome::kFailed:
      return u"download failed";
    case DownloadOutcome::kStopped:
      return u"stopped by Cancel";
  }
  return u"download ended";  // only a value outside the enumeration
}

}  // namespace

std::uint32_t DownloadWorker(const DownloadJob& job) {
  WinWorkerDialog dialog(job.dialog);
  WinInternet internet(ExecutableBaseName(), CurrentNetworkBounds().download_stall_ms);
  DownloadRun run(internet, *job.state, dialog, job.address, job.language);
  const DownloadOutcome outcome = run.Run();
  Trace(OutcomeText(outcome));
  return DownloadWorkerResult(outcome);
}

void StartDownloadWorker(DownloadJob job) {
  // Not started (traced): the wizard stays on its page with Cancel usable.
  StartDetached(u"the download", [job = std::move(job)] { DownloadWorker(job); });
}

}  // namespace zantu
