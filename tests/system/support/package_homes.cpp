/*
 * Lists the temporary folder at two levels, first the package folders and then the plain files in
 * them, keeping the names that the engine's own name checks accept. A snapshot stores that set
 * when it is constructed; Added lists the disk again and returns the difference. DeleteAdded works
 * from the difference, so files that were there at the snapshot are left alone.
 */
#include "support/package_homes.h"

#include <windows.h>

#include "engine/download_state.h"
#include "engine/package_names.h"
#include "platform/win/wide_win.h"

namespace zantu::systest {

namespace {

// The names in `folder` (ending in a backslash) of its folders, or of its
// plain files, that `named` accepts.
template <typename Named>
std::vector<std::wstring> Entries(const std::wstring& folder, bool folders, Named named) {
  std::vector<std::wstring> found;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((folder + L"*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return found;
  do {
    const bool is_folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    if (is_folder == folders && named(FromWide(data.cFileName), kPackageFilePrefix))
      found.push_back(folder + data.cFileName);
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return found;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

}  // namespace

std::wstring TemporaryFolder() {
  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  return temp;
}

std::set<std::wstring> PackageFiles() {
  std::set<std::wstring> files;
  for (const std::wstring& home : Entries(TemporaryFolder(), true, IsPackageFolderName))
    for (const std::wstring& file : Entries(home + L"\\", false, IsPackageFileName)) files.insert(file);
  return files;
}

std::vector<std::wstring> PackageSnapshot::Added() const {
  std::vector<std::wstring> added;
  for (const std::wstring& file : PackageFiles())
    if (!before_.count(file)) added.push_back(file);
  return added;
}

void PackageSnapshot::DeleteAdded() const {
  for (const std::wstring& file : Added()) {
    DeleteFileW(file.c_str());
    DeleteFileW((file + Wide(kCompleteMarkSuffix)).c_str());
    // The file and its mark have to go first: RemoveDirectoryW fails on a folder that still holds
    // something, so a home with other files in it stays.
    RemoveDirectoryW(FolderOf(file).c_str());
  }
}

}  // namespace zantu::systest
