#include "engine/download_worker_win.h"

#include <system_error>
#include <thread>
#include <utility>

#include "config/network_bounds_win.h"
#include "engine/dialog_window_port_win.h"
#include "engine/download_run.h"
#include "engine/wininet_download_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

std::uint32_t DownloadWorker(const DownloadJob& job) {
  DialogWindowPort dialog(job.dialog);
  WinInetDownload internet(ExecutableBaseName(), CurrentNetworkBounds().download_stall_ms);
  DownloadRun run(internet, *job.state, dialog, job.address);
  return DownloadWorkerResult(run.Run());
}

void StartDownloadWorker(DownloadJob job) {
  try {
    std::thread([job = std::move(job)] { DownloadWorker(job); }).detach();
  } catch (const std::system_error&) {
    // Not started: the wizard stays on its page with Cancel usable.
  }
}

}  // namespace zantu
