#pragma once
// PackageFilePort over the Win32 file calls, and the download state the
// dialog makes once per run.
#include <memory>

#include "engine/download_state.h"
#include "engine/package_file_port.h"

namespace zantu {

class Win32PackageFiles : public PackageFilePort {
 public:
  Win32PackageFiles();
  ~Win32PackageFiles() override;
  std::optional<std::u16string> CreateTemporaryFile(const std::u16string& prefix) override;
  bool OpenForWriting(const std::u16string& path) override;
  bool IsOpen() const override;
  bool Write(std::span<const std::uint8_t> bytes) override;
  void Close() override;
  bool Exists(const std::u16string& path) override;
  bool Delete(const std::u16string& path) override;
  std::u16string LastErrorText() override { return last_error_text_; }

 private:
  void NoteLastError();
  struct Open;
  std::unique_ptr<Open> open_;
  std::u16string last_error_text_;
};

// The shared state with the Win32 package file. The dialog keeps the pointer
// and hands a copy to each worker, so the state outlives whichever ends last.
std::shared_ptr<DownloadState> CreateDownloadState();

}  // namespace zantu
