#pragma once
// The package file as the download sees it: one file at a time, written from
// the worker and closed from either thread. The port itself is not thread-safe;
// DownloadState serialises every call on it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace zantu {

class PackageFilePort {
 public:
  virtual ~PackageFilePort() = default;

  // GetTempPathW, then GetTempFileNameW on that folder with the prefix and
  // unique number 0: creates an empty file and returns its full path.
  [[nodiscard]] virtual std::optional<std::u16string> CreateTemporaryFile(const std::u16string& prefix) = 0;
  // Creates or truncates the file for writing, without sharing, and makes it
  // the open file (closing any earlier one first).
  [[nodiscard]] virtual bool OpenForWriting(const std::u16string& path) = 0;
  virtual bool IsOpen() const = 0;
  // Writes all the bytes to the open file.
  [[nodiscard]] virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  // Closes the open file, if any.
  virtual void Close() = 0;
  virtual bool Exists(const std::u16string& path) = 0;
  virtual bool Delete(const std::u16string& path) = 0;
  // The system's description of the latest failed call.
  virtual std::u16string LastErrorText() = 0;
};

}  // namespace zantu
