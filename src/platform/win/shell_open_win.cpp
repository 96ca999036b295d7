#include "platform/win/shell_open_win.h"

#include <shellapi.h>

#include "platform/win/wide_win.h"

namespace zantu {

void ShellOpen(HWND owner, const std::u16string& target) {
  ShellExecuteW(owner, L"open", Wide(target), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace zantu
