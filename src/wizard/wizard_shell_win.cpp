#include "wizard/wizard_shell_win.h"

#include <objbase.h>
#include <shlobj.h>

#include "platform/win/wide_win.h"

namespace zantu {

std::optional<std::u16string> ProgramFilesFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return std::nullopt;
  return FromWide(folder);
}

std::optional<std::u16string> BrowseForFolder(HWND owner) {
  IMalloc* allocator = nullptr;
  if (FAILED(SHGetMalloc(&allocator)) || !allocator) return std::nullopt;
  wchar_t display_name[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.pidlRoot = nullptr;
  info.pszDisplayName = display_name;
  info.lpszTitle = L"";
  info.ulFlags = BIF_NEWDIALOGSTYLE;
  info.lpfn = nullptr;
  std::optional<std::u16string> chosen;
  if (PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info)) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(item, path)) chosen = FromWide(path);
    allocator->Free(item);
  }
  allocator->Release();
  return chosen;
}

std::optional<std::uint64_t> VolumeFreeBytes(const std::u16string& root) {
  ULARGE_INTEGER total_free{};
  if (!GetDiskFreeSpaceExW(Wide(root), nullptr, nullptr, &total_free)) return std::nullopt;
  return total_free.QuadPart;
}

}  // namespace zantu
