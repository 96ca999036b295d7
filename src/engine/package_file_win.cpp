#include "engine/package_file_win.h"

#include <windows.h>
// After windows.h:
#include <ntsecapi.h>
#include <sddl.h>
#include <winternl.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/package_names.h"
#include "platform/number_text.h"
#include "platform/utf16.h"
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
// Beside a complete package: its name with this added (MarkComplete).
std::wstring CompleteMarkPath(const std::wstring& package) {
  return package + Wide(std::u16string(kCompleteMarkSuffix));
}

// The folder's own handle: with listing access its missing share-delete counts
// and keeps the folder from being renamed or removed while held. Without
// DELETE itself, so that others (the path functions) can still list it.
constexpr DWORD kFolderAccess = FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
// The anchor: read access, so that its share mode counts (a handle without
// data access takes no part in sharing), and no share-delete.
constexpr DWORD kAnchorAccess = FILE_READ_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
constexpr DWORD kAnchorSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

// A number from the system's random generator, so that no other program can
// tell the names in advance and take them first.
std::optional<DWORD> RandomNumber() {
  DWORD value = 0;
  if (!RtlGenRandom(&value, sizeof value)) return std::nullopt;
  return value;
}

// NtCreateFile and RtlNtStatusToDosError of ntdll, which every process has
// loaded.
struct NtFileCalls {
  using CreateFile = NTSTATUS(NTAPI*)(PHANDLE, ACCESS_MASK, POBJECT_ATTRIBUTES, PIO_STATUS_BLOCK, PLARGE_INTEGER, ULONG,
                                      ULONG, ULONG, ULONG, PVOID, ULONG);
  using StatusToError = ULONG(NTAPI*)(NTSTATUS);
  CreateFile create_file = nullptr;
  StatusToError status_to_error = nullptr;
};

NtFileCalls LoadNtFileCalls() {
  NtFileCalls calls;
  if (HMODULE ntdll = GetModuleHandleW(L"ntdll.dll")) {
    calls.create_file =
        reinterpret_cast<NtFileCalls::CreateFile>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtCreateFile")));
    calls.status_to_error = reinterpret_cast<NtFileCalls::StatusToError>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlNtStatusToDosError")));
  }
  return calls;
}

constexpr NTSTATUS kNameCollision = static_cast<NTSTATUS>(0xC0000035L);  // STATUS_OBJECT_NAME_COLLISION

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

// A new folder in `parent` with the private descriptor, made and opened in
// one step (NtCreateFile with FILE_CREATE, relative to the parent's handle):
// the handle is of the very folder made, and from that moment its missing
// share-delete keeps the folder from being renamed or replaced. A name in use
// is passed over for another random one.
ScopedFile CreatePrivateFolder(const std::wstring& parent, const std::u16string& prefix, std::wstring& folder,
                               BY_HANDLE_FILE_INFORMATION& identity) {
  const NtFileCalls nt = LoadNtFileCalls();
  if (!nt.create_file || !nt.status_to_error) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return ScopedFile();
  }
  ScopedFile parent_handle(CreateFileW(parent.c_str(), FILE_LIST_DIRECTORY | FILE_TRAVERSE | SYNCHRONIZE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!parent_handle) return ScopedFile();
  PSECURITY_DESCRIPTOR converted = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kPackageFolderSecurity, SDDL_REVISION_1, &converted,
                                                            nullptr)) {
    return ScopedFile();
  }
  const LocalMemory<void> descriptor(converted);
  ScopedFile handle;
  DWORD error = ERROR_ALREADY_EXISTS;
  for (int attempt = 0; attempt < kFolderAttempts && !handle; ++attempt) {
    const std::optional<DWORD> random = RandomNumber();
    if (!random) {
      error = ERROR_GEN_FAILURE;
      break;
    }
    const std::wstring name(Wide(PackageFolderName(prefix, HexDigitsText(*random, kPackageFolderDigits))));
    UNICODE_STRING object_name{};
    object_name.Buffer = const_cast<PWSTR>(name.c_str());
    object_name.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
    object_name.MaximumLength = object_name.Length;
    OBJECT_ATTRIBUTES attributes{};
    InitializeObjectAttributes(&attributes, &object_name, OBJ_CASE_INSENSITIVE, parent_handle.get(), descriptor.get());
    IO_STATUS_BLOCK io{};
    HANDLE made = nullptr;
    const NTSTATUS status = nt.create_file(
        &made, kFolderAccess, &attributes, &io, nullptr, FILE_ATTRIBUTE_NORMAL, FILE_SHARE_READ | FILE_SHARE_WRITE,
        FILE_CREATE, FILE_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_REPARSE_POINT, nullptr, 0);
    if (NT_SUCCESS(status)) {
      handle.reset(made);
      folder = parent + name;
    } else if (status != kNameCollision) {
      error = nt.status_to_error(status);
      break;
    }
  }
  if (!handle || !GetFileInformationByHandle(handle.get(), &identity)) {
    if (!handle) SetLastError(error);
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
  // The mark of a complete package, while there is one.
  std::optional<BY_HANDLE_FILE_INFORMATION> mark_identity;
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

  const std::optional<DWORD> file_number = RandomNumber();
  if (!file_number) {
    SetLastError(ERROR_GEN_FAILURE);
    NoteLastError();
    return std::nullopt;
  }
  auto home = std::make_unique<Home>();
  home->folder = CreatePrivateFolder(parent, prefix, home->folder_path, home->folder_identity);
  if (!home->folder) {
    NoteLastError();
    return std::nullopt;
  }
  home->name = Wide(PackageFileName(prefix, HexDigitsText(*file_number, kPackageFileDigits)));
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
  RemoveCompleteMark();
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

void WinPackageFile::MarkComplete() {
  if (!home_ || !home_->anchor) return;
  // In the held private folder; made anew, never opened through a link.
  ScopedFile mark(CreateFileW(CompleteMarkPath(home_->path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION identity = {};
  if (mark && GetFileInformationByHandle(mark.get(), &identity)) home_->mark_identity = identity;
}

void WinPackageFile::RemoveCompleteMark() {
  if (!home_ || !home_->mark_identity) return;
  DeleteIfSame(CompleteMarkPath(home_->path), *home_->mark_identity);
  home_->mark_identity.reset();
}

bool WinPackageFile::Delete() {
  if (!home_) return false;
  home_->writing = false;
  RemoveCompleteMark();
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

namespace {

// Deletes the file by its name, as itself: a link there is deleted, never
// followed. Fails while anyone holds it without share-delete.
bool DeleteAsItself(const std::wstring& path) {
  ScopedFile file(CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  FILE_DISPOSITION_INFO disposition = {};
  disposition.DeleteFile = TRUE;
  return file && SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition, sizeof disposition) != FALSE;
}

// The names in the folder open as `folder` (by its handle, so that no second
// open of the folder is needed); false when they cannot be listed.
bool ListFolder(HANDLE folder, std::vector<std::pair<std::wstring, DWORD>>& entries) {
  // Entries are aligned to 8 bytes.
  std::vector<std::uint64_t> buffer(4096);
  const auto bytes = reinterpret_cast<const std::uint8_t*>(buffer.data());
  FILE_INFO_BY_HANDLE_CLASS query = FileIdBothDirectoryRestartInfo;
  while (GetFileInformationByHandleEx(folder, query, buffer.data(),
                                      static_cast<DWORD>(buffer.size() * sizeof(std::uint64_t)))) {
    query = FileIdBothDirectoryInfo;
    for (std::size_t offset = 0;;) {
      const auto* entry = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes + offset);
      entries.emplace_back(std::wstring(entry->FileName, entry->FileNameLength / sizeof(wchar_t)),
                           entry->FileAttributes);
      if (entry->NextEntryOffset == 0) break;
      offset += entry->NextEntryOffset;
    }
  }
  return GetLastError() == ERROR_NO_MORE_FILES;
}

// A package home that a run left with no complete package in it: it holds
// nothing but package files and marks, no package beside its mark, and nobody
// holds it. Such a folder is removed with what it holds; any other is left
// alone.
void RemoveIfAbandoned(const std::wstring& folder, const std::u16string& prefix) {
  // With DELETE and without share-delete: a folder that a running installer
  // holds (without share-delete) cannot be opened so, and while this handle is
  // held nobody can rename or replace the folder.
  ScopedFile handle(CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info = {};
  if (!handle || !GetFileInformationByHandle(handle.get(), &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    return;
  std::vector<std::pair<std::wstring, DWORD>> entries;
  if (!ListFolder(handle.get(), entries)) return;
  std::vector<std::u16string> packages, marks;
  for (const auto& [wide_name, attributes] : entries) {
    if (wide_name == L"." || wide_name == L"..") continue;
    const std::u16string name = FromWide(wide_name.c_str());
    const bool plain_file = (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
    if (plain_file && IsPackageFileName(name, prefix))
      packages.push_back(name);
    else if (plain_file && IsCompleteMarkName(name, prefix))
      marks.push_back(name);
    else
      return;  // anything a run never puts there
  }
  for (const std::u16string& mark : marks)
    for (const std::u16string& package : packages)
      if (AsciiUpper(MarkedPackageName(mark)) == AsciiUpper(package)) return;  // a complete package
  for (const std::vector<std::u16string>* names : {&marks, &packages})
    for (const std::u16string& name : *names)
      if (!DeleteAsItself(folder + L"\\" + Wide(name))) return;
  FILE_DISPOSITION_INFO disposition = {};
  disposition.DeleteFile = TRUE;
  SetFileInformationByHandle(handle.get(), FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

void RemoveAbandonedPackages(const std::u16string& prefix) {
  wchar_t temp[kTempFolderCapacity] = {};
  const DWORD length = GetTempPathW(kTempFolderCapacity, temp);
  if (length == 0 || length >= kTempFolderCapacity) return;
  std::wstring parent(temp, length);
  if (parent.back() != L'\\') parent += L'\\';
  std::vector<std::wstring> folders;
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileExW((parent + Wide(prefix) + L"-*").c_str(), FindExInfoBasic, &found,
                                       FindExSearchLimitToDirectories, nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const bool plain_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                              (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    if (plain_folder && IsPackageFolderName(FromWide(found.cFileName), prefix))
      folders.push_back(parent + found.cFileName);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  for (const std::wstring& folder : folders) RemoveIfAbandoned(folder, prefix);
}

std::shared_ptr<DownloadState> CreateDownloadState() {
  return std::make_shared<DownloadState>(std::make_unique<WinPackageFile>());
}

}  // namespace zantu
