#pragma once
// The download's shared state: CancelFlag, DownloadComplete, PackagePath and
// PackageFile. The dialog's thread (the cancel path) and the workers use it at
// the same time, so it must outlive the dialog: hold it in a shared_ptr and
// give each worker its own copy of the pointer.
//
// There is one state per run of the wizard, so its CancelFlag is the run's
// (process-wide) flag: set once by the cancel path, never cleared.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

#include "engine/package_file_port.h"

namespace zantu {

// The package's private folder takes the whole prefix, the package file its
// first three characters (package_names.h).
inline constexpr char16_t kPackageFilePrefix[] = u"ZANTU";

class DownloadState {
 public:
  explicit DownloadState(std::unique_ptr<PackageFilePort> files);
  DownloadState(const DownloadState&) = delete;
  DownloadState& operator=(const DownloadState&) = delete;

  // SignalCancel without the registry write: CancelFlag = 1 by atomic exchange,
  // then the rest of the time slice is given up once.
  void SignalCancel();
  bool CancelRequested() const { return cancel_flag_.load() != 0; }

  // A complete package is also marked as one on its file (MarkComplete), so
  // that a later run tells it from what a killed run left mid-download.
  void SetDownloadComplete(bool complete);
  bool DownloadComplete() const { return download_complete_.load() != 0; }

  // The package's path, made on the first call (an empty file in a private
  // folder of the temporary folder, held from then on) and the same for every
  // later call from any thread. Empty while it cannot be made; a later call
  // then tries again.
  std::u16string PackagePath();

  enum class OpenResult { kOpened, kCancelled, kFailed };
  // Opens PackageFile for a transfer (the held file, emptied) and clears
  // DownloadComplete. Refuses once the cancel path has run, so that no file is
  // written again after it deleted it.
  [[nodiscard]] OpenResult OpenPackageFile();

  enum class WriteResult { kWritten, kNotOpen, kFailed };
  // Writes the block if PackageFile is open; kNotOpen when the cancel path has
  // closed it meanwhile.
  [[nodiscard]] WriteResult WritePackageFile(std::span<const std::uint8_t> bytes);

  void ClosePackageFile();
  // Closes PackageFile and deletes the package file (a failed download's
  // partial file).
  void DeletePackageFile();

  // Steps 2 and 3 of CancelWizard: close PackageFile if open; if
  // DownloadComplete is 0 and the package file exists, delete it.
  void DiscardIncompletePackage();

  // The end of the run, by whichever exit: CancelFlag is set, so no worker
  // starts another transfer, and the package is deleted, complete or not. It
  // stays only while another process still has it open (an installer that
  // runs on after a cancel).
  void RemovePackage();

  // The error of the latest failed file operation.
  SystemError LastFileError();

 private:
  std::atomic<std::int32_t> cancel_flag_{0};
  std::atomic<std::int32_t> download_complete_{0};

  std::mutex path_lock_;
  std::u16string package_path_;

  // Guards every call on files_. Held only around file calls, never across a
  // call to the dialog.
  std::mutex file_lock_;
  std::unique_ptr<PackageFilePort> files_;
};

}  // namespace zantu
