#include "engine/install_worker_win.h"

#include <system_error>
#include <thread>
#include <utility>

#include "engine/desktop_win.h"
#include "engine/dialog_window_port_win.h"
#include "engine/install_run.h"
#include "engine/package_check_win.h"
#include "engine/process_win.h"
#include "engine/worker_messages.h"

namespace zantu {

std::uint32_t InstallWorker(const InstallJob& job) {
  DialogWindowPort dialog(job.dialog);
  Win32Packages packages;
  Win32Processes processes;
  Win32Desktop desktop;
  InstallRun run({packages, processes, desktop, dialog},
                 {job.state->PackagePath(), job.trusted_publisher, job.language});
  const std::uint32_t result = InstallWorkerResult(run.Run());
  if (job.running) job.running->store(false);
  PostMessageW(job.dialog, WM_WIZARD_INSTALL_ENDED, 0, 0);
  return result;
}

bool StartInstallWorker(InstallJob job) {
  const std::shared_ptr<std::atomic<bool>> running = job.running;
  if (running) running->store(true);
  try {
    std::thread([job = std::move(job)] { InstallWorker(job); }).detach();
    return true;
  } catch (const std::system_error&) {
    // Not started: the wizard stays on page 4 with Cancel usable.
    if (running) running->store(false);
    return false;
  }
}

}  // namespace zantu
