#include "engine/install_worker_win.h"

#include <string_view>
#include <utility>

#include "engine/desktop_win.h"
#include "engine/install_run.h"
#include "engine/package_check_win.h"
#include "engine/process_win.h"
#include "engine/worker_dialog_win.h"
#include "engine/worker_messages.h"
#include "platform/win/detached_thread_win.h"
#include "platform/win/trace_win.h"

namespace zantu {

namespace {

// The trace of each InstallOutcome. No default: a new outcome without a
// text does not compile.
std::u16string_view OutcomeText(InstallOutcome outcome) {
  switch (outcome) {
    case InstallOutcome::kDone:
      return u"installed";
    case InstallOutcome::kRefused:
      return u"package refused";
    case InstallOutcome::kNotStarted:
      return u"installer not started";
    case InstallOutcome::kFailed:
      return u"installer failed";
  }
  return u"installation ended";  // only a value outside the enumeration
}

}  // namespace

std::uint32_t InstallWorker(const InstallJob& job) {
  WinWorkerDialog dialog(job.dialog);
  WinPackages packages;
  WinProcesses processes;
  WinDesktop desktop;
  InstallRun run({packages, processes, desktop, dialog},
                 {job.state->PackagePath(), job.folder, job.trusted_publisher, job.language});
  const InstallOutcome outcome = run.Run();
  Trace(OutcomeText(outcome));
  const std::uint32_t result = InstallWorkerResult(outcome);
  if (job.running) job.running->store(false);
  PostMessageW(job.dialog, WM_WIZARD_INSTALL_ENDED, 0, 0);
  return result;
}

bool StartInstallWorker(InstallJob job) {
  const std::shared_ptr<std::atomic<bool>> running = job.running;
  if (running) running->store(true);
  if (StartDetached(u"the installation", [job = std::move(job)] { InstallWorker(job); })) return true;
  // Not started (traced): the wizard stays on page 4 with Cancel usable.
  if (running) running->store(false);
  return false;
}

}  // namespace zantu
