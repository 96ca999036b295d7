/*
 * Builds the path of the shortcut on the all-users desktop and reads a shortcut's target through
 * COM. Failures along the way end in an empty target, not an error code.
 */
#include "support/shell_link_reader.h"

#include <windows.h>
// After windows.h:
#include <shlobj.h>
#include <shobjidl.h>

namespace zantu::systest {

std::wstring CommonDesktopLink() {
  wchar_t folder[MAX_PATH] = {};
  SHGetSpecialFolderPathW(nullptr, folder, CSIDL_COMMON_DESKTOPDIRECTORY, FALSE);
  return std::wstring(folder) + L"\\ZANTU PC Cleaner.lnk";
}

std::wstring LinkTarget(const std::wstring& link) {
  IShellLinkW* shell_link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&shell_link))))
    return {};
  std::wstring target;
  IPersistFile* file = nullptr;
  // Both interfaces belong to one object: Load through this one fills what GetPath reads from the
  // other. Each reference needs its own Release.
  if (SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    wchar_t path[MAX_PATH] = {};
    if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) && SUCCEEDED(shell_link->GetPath(path, MAX_PATH, nullptr, 0)))
      target = path;
    file->Release();
  }
  shell_link->Release();
  return target;
}

}  // namespace zantu::systest
