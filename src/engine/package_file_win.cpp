#include "engine/package_file_win.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "engine/system_error_text_win.h"
#include "platform/win/handles_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {
// GetTempPathW's buffer, as the path routine gives it.
constexpr DWORD kTempFolderCapacity = 260;
// WriteFile takes at most this many bytes in one call.
constexpr std::size_t kMaxWrite = std::numeric_limits<DWORD>::max();
}  // namespace

struct Win32PackageFiles::Open {
  ScopedFile file;
};

Win32PackageFiles::Win32PackageFiles() : open_(std::make_unique<Open>()) {}
Win32PackageFiles::~Win32PackageFiles() = default;

void Win32PackageFiles::NoteLastError() { last_error_text_ = SystemErrorTextOrCode(GetLastError()); }

std::optional<std::u16string> Win32PackageFiles::CreateTemporaryFile(const std::u16string& prefix) {
  wchar_t folder[kTempFolderCapacity] = {};
  const DWORD length = GetTempPathW(kTempFolderCapacity, folder);
  if (length == 0 || length >= kTempFolderCapacity) {
    NoteLastError();
    return std::nullopt;
  }
  wchar_t path[MAX_PATH] = {};
  if (GetTempFileNameW(folder, Wide(prefix), 0, path) == 0) {
    NoteLastError();
    return std::nullopt;
  }
  return FromWide(path);
}

bool Win32PackageFiles::OpenForWriting(const std::u16string& path) {
  Close();
  ScopedFile file(CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    NoteLastError();
    return false;
  }
  open_->file = std::move(file);
  return true;
}

bool Win32PackageFiles::IsOpen() const { return static_cast<bool>(open_->file); }

bool Win32PackageFiles::Write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxWrite));
    if (!WriteFile(open_->file.get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
      NoteLastError();
      return false;
    }
    bytes = bytes.subspan(written);
  }
  return true;
}

void Win32PackageFiles::Close() { open_->file.reset(); }

bool Win32PackageFiles::Exists(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32PackageFiles::Delete(const std::u16string& path) { return DeleteFileW(Wide(path)) != FALSE; }

std::shared_ptr<DownloadState> CreateDownloadState() {
  return std::make_shared<DownloadState>(std::make_unique<Win32PackageFiles>());
}

}  // namespace zantu
