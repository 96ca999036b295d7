/*
 * Wraps three Win32 calls so that callers deal in UTF-16 strings and optionals instead of buffers,
 * item lists and status codes. The functions share no state, and a failed call comes back as
 * nullopt.
 */
#include "wizard/wizard_shell_win.h"

#include <objbase.h>
#include <shlobj.h>

#include <memory>

#include "platform/win/wide_win.h"

namespace zantu {

std::optional<std::u16string> ProgramFilesFolder() {
  wchar_t folder[MAX_PATH] = {};
  // SHGetFolderPathW takes no buffer length; it expects room for MAX_PATH characters.
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, folder)))
    return std::nullopt;
  return FromWide(folder);
}

namespace {

// The shell allocates item lists with the task allocator.
struct ItemListFree {
  void operator()(ITEMIDLIST* item) const { CoTaskMemFree(item); }
};
using ScopedItemList = std::unique_ptr<ITEMIDLIST, ItemListFree>;

}  // namespace

std::optional<std::u16string> BrowseForFolder(HWND owner) {
  wchar_t display_name[MAX_PATH] = {};
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.pidlRoot = nullptr;
  info.pszDisplayName = display_name;
  info.lpszTitle = L"";
  // This style needs COM initialised on the calling thread, as a single-threaded apartment.
  info.ulFlags = BIF_NEWDIALOGSTYLE;
  info.lpfn = nullptr;
  std::optional<std::u16string> chosen;
  // The caller owns the returned list; the scoped pointer frees it on both outcomes below.
  if (const ScopedItemList item{SHBrowseForFolderW(&info)}) {
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(item.get(), path)) chosen = FromWide(path);
  }
  return chosen;
}

std::optional<std::uint64_t> VolumeFreeBytes(const std::u16string& root) {
  ULARGE_INTEGER total_free{};
  if (!GetDiskFreeSpaceExW(Wide(root), nullptr, nullptr, &total_free)) return std::nullopt;
  return total_free.QuadPart;
}

}  // namespace zantu
