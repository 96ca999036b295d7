#include <windows.h>
// After windows.h:
#include <shlobj.h>

#include "engine/desktop_win.h"
#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

std::optional<std::u16string> WinDesktop::CommonDesktopFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(owner_, folder, CSIDL_COMMON_DESKTOPDIRECTORY, FALSE)) return std::nullopt;
  return FromWide(folder);
}

// No link to delete is the usual case of an option unchecked twice.
void WinDesktop::DeleteLink(const std::u16string& path) {
  if (!DeleteFileW(Wide(path)) && GetLastError() != ERROR_FILE_NOT_FOUND)
    Trace(u"the desktop link was not deleted", GetLastError());
}

}  // namespace zantu
