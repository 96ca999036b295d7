#pragma once
// DownloadWorker: the thread routine of page 2. It talks to the dialog only
// through the dialog's window handle and the shared state, never through the
// dialog object, so it may outlive the dialog.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/download_state.h"

namespace zantu {

struct DownloadJob {
  HWND dialog = nullptr;                 // receives the messages of worker_messages.h
  std::u16string address;                // the package's download address
  std::shared_ptr<DownloadState> state;  // the run's shared state
  std::int32_t language = 0;             // ELanguage of the installer's own messages
};

// Runs the download on the calling thread: 0 after a completed or failed run,
// 1 when it stopped on CancelFlag.
std::uint32_t DownloadWorker(const DownloadJob& job);

// Starts DownloadWorker on a thread of its own, at normal priority, and does
// not wait for it. A thread that cannot be started leaves the page unchanged.
void StartDownloadWorker(DownloadJob job);

}  // namespace zantu
