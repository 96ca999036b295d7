#pragma once
// InstallWorker: the thread routine of page 4. Like DownloadWorker it uses
// only the dialog's window handle and the shared state.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "config/build_settings.h"
#include "engine/download_state.h"

namespace zantu {

struct InstallJob {
  HWND dialog = nullptr;
  std::shared_ptr<DownloadState> state;  // for PackagePath
  std::int32_t language = 0;             // ELanguage of the failure messages
  std::u16string folder;                 // the destination folder page 3 led on with
  // The signer's common name to accept; empty accepts any trusted signer.
  std::u16string trusted_publisher = settings::kTrustedPublisher;
  // True from before the worker starts until its run has ended (the removals
  // and the installer included); may be null.
  std::shared_ptr<std::atomic<bool>> running;
};

// Runs the installation on the calling thread: 0 when the installer ended
// with success and page 5 was asked for, 1 otherwise. At the end it clears
// `running` and then posts WM_WIZARD_INSTALL_ENDED to the dialog.
std::uint32_t InstallWorker(const InstallJob& job);

// Sets `running` and starts InstallWorker on a thread of its own, without
// waiting for it. False (and `running` cleared) when the thread cannot start.
[[nodiscard]] bool StartInstallWorker(InstallJob job);

}  // namespace zantu
