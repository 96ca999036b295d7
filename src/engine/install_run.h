#pragma once
// The installation worker's run, over its ports: banner, signature check of
// the held package, removal of the two earlier editions, the kind decision,
// the start by kind (the Windows Installer kinds remove both editions once
// more first), the 50 ms polls while the installer runs, then WM_WIZARD_PAGE 5
// when the installer succeeded (exit code 0, 3010 or 1641).
//
// A refused package, a package that does not start and an installer that fails
// each post WM_WIZARD_WORK_FAILED, show a message in the run's language and
// leave the wizard on page 4.
#include <cstdint>
#include <string>

#include "config/product_names.h"
#include "engine/desktop_port.h"
#include "engine/package_port.h"
#include "engine/process_port.h"
#include "engine/worker_dialog_port.h"

namespace zantu {

// Removed at each poll, so the only desktop link is the one the desktop
// shortcut option makes later.
inline constexpr auto& kProductDesktopLinkName = product_names::kDesktopLink;

// Installer exit codes that mean success: ERROR_SUCCESS,
// ERROR_SUCCESS_REBOOT_REQUIRED, ERROR_SUCCESS_REBOOT_INITIATED.
inline constexpr std::uint32_t kInstallerSuccessCodes[] = {0, 3010, 1641};

enum class InstallOutcome { kDone, kRefused, kNotStarted, kFailed };

// The thread routine's result: 0 when the installation is done, 1 otherwise.
inline constexpr std::uint32_t kInstallWorkerDone = 0;
inline constexpr std::uint32_t kInstallWorkerNotDone = 1;

struct InstallPorts {
  PackagePort& packages;
  ProcessPort& processes;
  DesktopPort& desktop;
  WorkerDialogPort& dialog;
};

struct InstallSettings {
  std::u16string package_path;
  // The destination folder page 3 led on with (checked and canonical).
  std::u16string folder;
  // The signer's common name to accept; empty accepts any trusted signer.
  std::u16string trusted_publisher;
  // ELanguage of the messages.
  std::int32_t language = 0;
};

class InstallRun {
 public:
  InstallRun(const InstallPorts& ports, InstallSettings settings);
  InstallOutcome Run();

 private:
  void RunAndWait(const ProcessCommand& command);
  void RemoveEarlierEditions();
  void Fail(std::u16string text);

  InstallPorts ports_;
  InstallSettings settings_;
};

inline std::uint32_t InstallWorkerResult(InstallOutcome outcome) {
  return outcome == InstallOutcome::kDone ? kInstallWorkerDone : kInstallWorkerNotDone;
}

}  // namespace zantu
