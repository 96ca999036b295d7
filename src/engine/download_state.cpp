#include "engine/download_state.h"

#include <thread>
#include <utility>

namespace zantu {

DownloadState::DownloadState(std::unique_ptr<PackageFilePort> files) : files_(std::move(files)) {}

void DownloadState::SignalCancel() {
  cancel_flag_.exchange(1);
  std::this_thread::yield();
}

std::u16string DownloadState::PackagePath() {
  // Both locks are taken in this order only (path, then file).
  const std::lock_guard path_guard(path_lock_);
  // Nothing new is made once the run is being ended: it would be left behind.
  if (package_path_.empty() && !CancelRequested()) {
    const std::lock_guard file_guard(file_lock_);
    if (auto made = files_->CreatePackageFile(kPackageFilePrefix)) package_path_ = std::move(*made);
  }
  return package_path_;
}

void DownloadState::SetDownloadComplete(bool complete) {
  if (complete) {
    const std::lock_guard guard(file_lock_);
    files_->MarkComplete();
  }
  download_complete_.exchange(complete ? 1 : 0);
}

DownloadState::OpenResult DownloadState::OpenPackageFile() {
  const std::u16string path = PackagePath();
  const std::lock_guard guard(file_lock_);
  // Checked under the lock: the cancel path sets the flag before it takes the
  // lock to close and delete, so either it sees this file or this sees the flag.
  if (CancelRequested()) return OpenResult::kCancelled;
  if (path.empty()) return OpenResult::kFailed;
  // From here on the file is being rewritten, so it is no longer a complete
  // package, even when an earlier transfer of this run had completed (the file
  // loses its mark as it is emptied).
  download_complete_.exchange(0);
  return files_->BeginWriting() ? OpenResult::kOpened : OpenResult::kFailed;
}

DownloadState::WriteResult DownloadState::WritePackageFile(std::span<const std::uint8_t> bytes) {
  const std::lock_guard guard(file_lock_);
  if (!files_->IsWriting()) return WriteResult::kNotOpen;
  return files_->Write(bytes) ? WriteResult::kWritten : WriteResult::kFailed;
}

void DownloadState::ClosePackageFile() {
  const std::lock_guard guard(file_lock_);
  files_->EndWriting();
}

void DownloadState::DeletePackageFile() {
  const std::lock_guard guard(file_lock_);
  files_->EndWriting();
  files_->Delete();
}

void DownloadState::DiscardIncompletePackage() {
  const std::lock_guard guard(file_lock_);
  files_->EndWriting();
  if (!DownloadComplete()) files_->Delete();
}

void DownloadState::RemovePackage() {
  cancel_flag_.exchange(1);
  DeletePackageFile();
}

SystemError DownloadState::LastFileError() {
  const std::lock_guard guard(file_lock_);
  return files_->LastError();
}

}  // namespace zantu
