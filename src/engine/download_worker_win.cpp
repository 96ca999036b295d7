#include "engine/download_worker_win.h"

#include <iterator>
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

// The trace of each DownloadOutcome, in the enumeration's order.
constexpr std::u16string_view kOutcomeTexts[] = {
    u"package downloaded",
    u"download failed",
    u"stopped by Cancel",
};
static_assert(std::size(kOutcomeTexts) == static_cast<std::size_t>(DownloadOutcome::kStopped) + 1);

}  // namespace

std::uint32_t DownloadWorker(const DownloadJob& job) {
  WinWorkerDialog dialog(job.dialog);
  WinInternet internet(ExecutableBaseName(), CurrentNetworkBounds().download_stall_ms);
  DownloadRun run(internet, *job.state, dialog, job.address, job.language);
  const DownloadOutcome outcome = run.Run();
  Trace(kOutcomeTexts[static_cast<std::size_t>(outcome)]);
  return DownloadWorkerResult(outcome);
}

void StartDownloadWorker(DownloadJob job) {
  // Not started (traced): the wizard stays on its page with Cancel usable.
  StartDetached(u"the download", [job = std::move(job)] { DownloadWorker(job); });
}

}  // namespace zantu
