#pragma once
// InstallWorker: the thread routine of page 4. Like DownloadWorker it uses
// only the dialog's window handle and the shared state.
#include <windows.h>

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
  // The signer's common name to accept; empty accepts any trusted signer.
  std::u16string trusted_publisher = settings::kTrustedPublisher;
};

// Runs the installation on the calling thread: 0 when the installer ended
// with success and page 5 was asked for, 1 otherwise.
std::uint32_t InstallWorker(const InstallJob& job);

// Starts InstallWorker on a thread of its own and does not wait for it.
void StartInstallWorker(InstallJob job);

}  // namespace zantu
