#include "engine/install_worker_win.h"

#include <system_error>
#include <thread>
#include <utility>

#include "engine/desktop_win.h"
#include "engine/dialog_window_port_win.h"
#include "engine/install_run.h"
#include "engine/package_check_win.h"
#include "engine/process_win.h"

namespace zantu {

std::uint32_t InstallWorker(const InstallJob& job) {
  DialogWindowPort dialog(job.dialog);
  Win32Packages packages;
  Win32Processes processes;
  Win32Desktop desktop;
  InstallRun run({packages, processes, desktop, dialog},
                 {job.state->PackagePath(), job.trusted_publisher, job.language});
  return InstallWorkerResult(run.Run());
}

void StartInstallWorker(InstallJob job) {
  try {
    std::thread([job = std::move(job)] { InstallWorker(job); }).detach();
  } catch (const std::system_error&) {
    // Not started: the wizard stays on page 4 with Cancel usable.
  }
}

}  // namespace zantu
