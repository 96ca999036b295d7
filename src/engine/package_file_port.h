#pragma once
// The package file as the download sees it: one file for the whole run, made
// once and held open until it is deleted, written from the worker and closed
// from either thread. The port itself is not thread-safe; DownloadState
// serialises every call on it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/system_error.h"

namespace zantu {

class PackageFilePort {
 public:
  virtual ~PackageFilePort() = default;

  // Makes the package's home in the temporary folder: a new private folder
  // named with the prefix and, in it, a new file named with the prefix's
  // first three characters (package_names.h), both created (never opened) and
  // held from now on, so that their names cannot be made to lead anywhere
  // else. Returns the file's full path; nothing is held after a failure.
  [[nodiscard]] virtual std::optional<std::u16string> CreatePackageFile(const std::u16string& prefix) = 0;
  // Starts a transfer: the held file loses its mark of a complete package,
  // becomes writable, shared with nobody for writing, and is emptied. The file
  // is never opened again by its name.
  [[nodiscard]] virtual bool BeginWriting() = 0;
  virtual bool IsWriting() const = 0;
  // Writes all the bytes to the file being written.
  [[nodiscard]] virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // Ends a transfer, if one runs: the file stays held, readable by others
  // (the installer) but writable by none.
  virtual void EndWriting() = 0;
  // Marks the held file as a complete package, until the next transfer. A run
  // killed later leaves it marked; what a run killed mid-download leaves is
  // not, and the next run removes it (RemoveAbandonedPackages).
  virtual void MarkComplete() = 0;
  // Deletes the held file (and whatever holds it) and lets go of it. False
  // when nothing is held or the file is still in use elsewhere.
  virtual bool Delete() = 0;
  // The error of the latest failed call.
  virtual SystemError LastError() = 0;
};

}  // namespace zantu
