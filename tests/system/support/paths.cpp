/*
 * Turns the build folder's Unix path, fixed at compile time, into a Windows path and derives the
 * other locations from it. The folder helpers share DeleteTree, which empties a folder from the
 * bottom up, so a test starts without the leftovers of an earlier run. The file helpers read or
 * write a whole file in one call.
 */
#include "support/paths.h"

#include <windows.h>

#include <vector>

namespace zantu::systest {

namespace {

std::wstring UnixToWindows(const std::string& unix_path) {
  // Wine maps drive Z: to the Unix root, so "/a/b" becomes "Z:\a\b". Characters are widened one by
  // one, which suits ASCII paths.
  std::wstring out = L"Z:";
  for (char c : unix_path) out.push_back(c == '/' ? L'\\' : static_cast<wchar_t>(c));
  return out;
}

void DeleteTree(const std::wstring& folder) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &data);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = data.cFileName;
      // Every listing holds these two; following them would recurse without end or climb into the
      // parent.
      if (name == L"." || name == L"..") continue;
      const std::wstring path = folder + L"\\" + name;
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        DeleteTree(path);
      else
        DeleteFileW(path.c_str());
    } while (FindNextFileW(find, &data));
    FindClose(find);
  }
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

std::wstring BuildDir() { return UnixToWindows(ZANTU_BUILD_DIR); }
std::wstring InstallerPath() { return BuildDir() + L"\\ZantuSetup.exe"; }
std::wstring FixturePath(const std::wstring& name) { return BuildDir() + L"\\fixtures\\" + name; }

std::wstring MakeScratchDir(const std::wstring& name) {
  const std::wstring root = BuildDir() + L"\\scratch";
  CreateDirectoryW(root.c_str(), nullptr);
  const std::wstring folder = root + L"\\" + name;
  DeleteTree(folder);
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::wstring MakeFreshDir(const std::wstring& folder) {
  DeleteTree(folder);
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

void DeleteFolder(const std::wstring& folder) { DeleteTree(folder); }

// True for a folder as well, since only the attributes are asked for.
bool FileExists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::string ReadFileBytes(const std::wstring& path) {
  // Sharing everything lets a test read a log while another process still has it open for writing.
  // A missing file and an empty one both give an empty string.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const BOOL ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  return ok && written == bytes.size();
}

}  // namespace zantu::systest
