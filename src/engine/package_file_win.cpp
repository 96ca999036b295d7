#include "engine/package_file_win.h"

#include <windows.h>
// After windows.h:
#include <sddl.h>

#include <algorithm>
#include <limits>

#include "platform/number_text.h"
#include "platform/win/handles_win.h"
#include "platform/win/system_error_text_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

// GetTempPathW's buffer, as the path routine gives it.
constexpr DWORD kTempFolderCapacity = 260;
// WriteFile takes at most this many bytes in one call.
constexpr std::size_t kMaxWrite = std::numeric_limits<DWORD>::max();
// Folder names tried before giving up (each try fails only on a name in use).
constexpr int kFolderAttempts = 64;
// The file's name is made of the prefix's first three characters, as
// GetTempFileNameW makes it.
constexpr std::size_t kPrefixLength = 3;

// The folder's own handle: with listing access its missing share-delete counts
// and keeps the folder from being renamed or removed while held. Without
// DELETE itself, so that others (the path functions) can still list it.
constexpr DWORD kFolderAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
// The anchor: read access, so that its share mode counts (a handle without
// data access takes no part in sharing), and no share-delete.
constexpr DWORD kAnchorAccess = FILE_READ_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr DWORD kAnchorSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

std::wstring Hex(DWORD value, int digits) { return Wide(HexDigitsText(value, digits)); }

std::optional<std::wstring> FinalPath(HANDLE handle) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()),
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::nullopt;
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length + 1);
  }
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// Opening with DELETE needs every other handle to share deletion, which the
// held ones do not: so once they are closed the name is opened once more, as
// itself (a link put there would be deleted, not followed), and only the very
// file or folder that was made is deleted.
bool DeleteIfSame(const std::wstring& path, const BY_HANDLE_FILE_INFORMATION& identity) {
  ScopedFile handle(CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!handle || !GetFileInformationByHandle(handle.get(), &info)) return false;
  if (!SameFile(info, identity)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  FILE_DISPOSITION_INFO disposition = {};
  disposition.DeleteFile = TRUE;
  return SetFileInformationByHandle(handle.get(), FileDispositionInfo, &disposition, sizeof disposition) != FALSE;
}

// A new folder in `parent` with the private descriptor, and its handle.
ScopedFile CreatePrivateFolder(const std::wstring& parent, const std::wstring& prefix, std::wstring& folder,
                               BY_HANDLE_FILE_INFORMATION& identity) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kPackageFolderSecurity, SDDL_REVISION_1, &descriptor,
                                                            nullptr)) {
    return ScopedFile();
  }
  SECURITY_ATTRIBUTES attributes = {sizeof attributes, descriptor, FALSE};
  const DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16) ^ GetCurrentThreadId();
  bool made = false;
  for (int attempt = 0; attempt < kFolderAttempts && !made; ++attempt) {
    folder = parent + prefix + L"-" + Hex(seed + static_cast<DWORD>(attempt) * 0x9E3779B9u, 8);
    made = CreateDirectoryW(folder.c_str(), &attributes) != FALSE;
    if (!made && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  const DWORD error = GetLastError();
  LocalFree(descriptor);
  if (!made) {
    SetLastError(error);
    return ScopedFile();
  }
  // Opened as itself, not through a link put in its place meanwhile.
  ScopedFile handle(CreateFileW(folder.c_str(), kFolderAccess, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!handle || !GetFileInformationByHandle(handle.get(), &identity) ||
      (identity.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (identity.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    SetLastError(ERROR_ACCESS_DENIED);
    return ScopedFile();
  }
  return handle;
}

}  // namespace

bool IsPrivatePackageFile(HANDLE file, HANDLE folder, const std::wstring& name) {
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!GetFileInformationByHandle(file, &info)) return false;
  if ((info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) return false;
  if (info.nNumberOfLinks != 1) return false;
  const std::optional<std::wstring> file_path = FinalPath(file);
  const std::optional<std::wstring> folder_path = FinalPath(folder);
  if (!file_path || !folder_path) return false;
  const std::wstring expected = *folder_path + L"\\" + name;
  return CompareStringOrdinal(file_path->c_str(), -1, expected.c_str(), -1, TRUE) == CSTR_EQUAL;
}

struct WinPackageFile::Home {
  std::wstring folder_path;
  std::wstring path;
  std::wstring name;
  ScopedFile folder;
  BY_HANDLE_FILE_INFORMATION folder_identity = {};
  ScopedFile anchor;  // held from creation to deletion
  ScopedFile data;    // the write handle during a transfer, else the read handle
  bool writing = false;
  BY_HANDLE_FILE_INFORMATION identity = {};
};

WinPackageFile::WinPackageFile() = default;
// The package goes with its owner.
WinPackageFile::~WinPackageFile() { Delete(); }

void WinPackageFile::NoteLastError() {
  const DWORD code = GetLastError();
  last_error_ = {code, SystemErrorText(code)};
}

std::optional<std::u16string> WinPackageFile::CreatePackageFile(const std::u16string& prefix) {
  if (home_) Delete();
  wchar_t temp[kTempFolderCapacity] = {};
  const DWORD length = GetTempPathW(kTempFolderCapacity, temp);
  if (length == 0 || length >= kTempFolderCapacity) {
    NoteLastError();
    return std::nullopt;
  }
  std::wstring parent(temp, length);
  if (parent.back() != L'\\') parent += L'\\';

  auto home = std::make_unique<Home>();
  home->folder = CreatePrivateFolder(parent, Wide(prefix), home->folder_path, home->folder_identity);
  if (!home->folder) {
    NoteLastError();
    return std::nullopt;
  }
  home->name = std::wstring(Wide(prefix)).substr(0, kPrefixLength) + Hex(GetTickCount() & 0xFFFF, 4) + L".TMP";
  home->path = home->folder_path + L"\\" + home->name;
  home_ = std::move(home);

  // Created, never opened: a name that exists already, link or not, fails.
  ScopedFile file(CreateFileW(home_->path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  bool held = static_cast<bool>(file);
  if (held && !IsPrivatePackageFile(file.get(), home_->folder.get(), home_->name)) {
    SetLastError(ERROR_ACCESS_DENIED);
    held = false;
  }
  if (held) home_->anchor.reset(ReOpenFile(file.get(), kAnchorAccess, kAnchorSharing, 0));
  held = held && home_->anchor && GetFileInformationByHandle(home_->anchor.get(), &home_->identity);
  if (!held) {
    NoteLastError();
    file.reset();
    Delete();
    return std::nullopt;
  }
  file.reset();
  home_->data.reset(ReOpenFile(home_->anchor.get(), GENERIC_READ, FILE_SHARE_READ, 0));
  return FromWide(home_->path.c_str());
}

bool WinPackageFile::BeginWriting() {
  EndWriting();
  if (!home_ || !home_->anchor) {
    SetLastError(ERROR_INVALID_HANDLE);
    NoteLastError();
    return false;
  }
  home_->data.reset();
  // By the held handle, never by the name; and checked again, since a link to
  // it may have been made meanwhile.
  ScopedFile file(ReOpenFile(home_->anchor.get(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, 0));
  if (file && !IsPrivatePackageFile(file.get(), home_->folder.get(), home_->name)) {
    file.reset();
    SetLastError(ERROR_ACCESS_DENIED);
  }
  LARGE_INTEGER start = {};
  if (!file || !SetFilePointerEx(file.get(), start, nullptr, FILE_BEGIN) || !SetEndOfFile(file.get())) {
    NoteLastError();
    file.reset();
    // Held read-only again, so that nobody else can open it for writing.
    home_->data.reset(ReOpenFile(home_->anchor.get(), GENERIC_READ, FILE_SHARE_READ, 0));
    return false;
  }
  home_->data = std::move(file);
  home_->writing = true;
  return true;
}

bool WinPackageFile::IsWriting() const { return home_ && home_->writing; }

bool WinPackageFile::Write(std::span<const std::uint8_t> bytes) {
  if (!IsWriting()) {
    SetLastError(ERROR_INVALID_HANDLE);
    NoteLastError();
    return false;
  }
  while (!bytes.empty()) {
    DWORD written = 0;
    const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxWrite));
    if (!WriteFile(home_->data.get(), bytes.data(), chunk, &written, nullptr) || written == 0) {
      NoteLastError();
      return false;
    }
    bytes = bytes.subspan(written);
  }
  return true;
}

void WinPackageFile::EndWriting() {
  if (!IsWriting()) return;
  home_->writing = false;
  // The write handle goes first: the read handle shares reading only.
  home_->data.reset();
  home_->data.reset(ReOpenFile(home_->anchor.get(), GENERIC_READ, FILE_SHARE_READ, 0));
}

bool WinPackageFile::Delete() {
  if (!home_) return false;
  home_->writing = false;
  home_->data.reset();
  const bool held = static_cast<bool>(home_->anchor);
  home_->anchor.reset();
  const bool deleted = held && DeleteIfSame(home_->path, home_->identity);
  if (held && !deleted) NoteLastError();
  home_->folder.reset();
  // Fails, and the folder stays, while anything is left in it.
  DeleteIfSame(home_->folder_path, home_->folder_identity);
  home_.reset();
  return deleted;
}

std::shared_ptr<DownloadState> CreateDownloadState() {
  return std::make_shared<DownloadState>(std::make_unique<WinPackageFile>());
}

}  // namespace zantu
