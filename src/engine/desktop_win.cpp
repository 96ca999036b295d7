#include <windows.h>
// After windows.h:
#include <shlobj.h>

#include "engine/desktop_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

std::optional<std::u16string> WinDesktop::CommonDesktopFolder() {
  wchar_t folder[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathW(owner_, folder, CSIDL_COMMON_DESKTOPDIRECTORY, FALSE)) return std::nullopt;
  return FromWide(folder);
}

void WinDesktop::DeleteLink(const std::u16string& path) { DeleteFileW(Wide(path)); }

}  // namespace zantu
