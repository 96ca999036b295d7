#include "platform/win/shell_open_win.h"

#include <shellapi.h>

#include "platform/win/wide_win.h"

namespace zantu {

void ShellOpen(HWND owner, const std::u16string& target) {
  ShellExecuteW(owner, L"open", Wide(target), nullptr, nullptr, SW_SHOWNORMAL);
}

void ShellOpenInFolder(HWND owner, const std::u16string& program, const std::u16string& folder) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = owner;
  info.lpVerb = L"open";
  info.lpFile = Wide(program);
  info.lpDirectory = Wide(folder);
  info.nShow = SW_SHOWNORMAL;
  ShellExecuteExW(&info);
}

}  // namespace zantu
