#pragma once
// PackageFilePort over the Win32 file calls, and the download state the
// dialog makes once per run.
//
// The installer runs elevated but keeps the package in the user's temporary
// folder, which unelevated code of that user controls. So the package's name
// must never be followed again once it is made: the file lives in a new
// folder of its own (on Windows writable only by administrators and SYSTEM),
// is created with CREATE_NEW, checked by its handle before a byte is written,
// and held open without share-delete until the end, so that it can be neither
// deleted, renamed nor replaced by a link. Transfers truncate the held file;
// between them it is held read-only and shared for reading only, so that the
// Windows Installer can read it but nobody can write it.
#include <windows.h>

#include <memory>
#include <string>

#include "engine/download_state.h"
#include "engine/package_file_port.h"

namespace zantu {

// The security descriptor of the package's folder, inherited by the file:
// full access for administrators and SYSTEM, nothing for anyone else.
inline constexpr wchar_t kPackageFolderSecurity[] = L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)";

// The handle checks made before a byte is written: `file` is a file (not a
// directory, not a reparse point) with exactly one name, and that name is
// `name` in the folder open as `folder`.
[[nodiscard]] bool IsPrivatePackageFile(HANDLE file, HANDLE folder, const std::wstring& name);

class WinPackageFile : public PackageFilePort {
 public:
  WinPackageFile();
  ~WinPackageFile() override;
  std::optional<std::u16string> CreatePackageFile(const std::u16string& prefix) override;
  bool BeginWriting() override;
  bool IsWriting() const override;
  bool Write(std::span<const std::uint8_t> bytes) override;
  void EndWriting() override;
  void MarkComplete() override;
  bool Delete() override;
  SystemError LastError() override { return last_error_; }

 private:
  void NoteLastError();
  void RemoveCompleteMark();
  struct Home;
  std::unique_ptr<Home> home_;
  SystemError last_error_;
};

// Removes, from the temporary folder, the package homes of runs that were
// ended before their download completed: folders named as a run names them
// that hold only package files and their marks, no package marked complete
// (MarkComplete), and that no running installer holds. Everything is opened
// as itself, never through a link. Any other folder, a complete package's
// among them, is left alone.
void RemoveAbandonedPackages(const std::u16string& prefix = kPackageFilePrefix);

// The shared state with the Win32 package file. The dialog keeps the pointer
// and hands a copy to each worker, so the state outlives whichever ends last.
std::shared_ptr<DownloadState> CreateDownloadState();

}  // namespace zantu
