/*
 * Shows a message box and returns MessageBoxW's result, 0 on failure.
 */
#include "platform/win/message_box_win.h"

#include "platform/win/wide_win.h"

namespace zantu {

int AppMessageBox(HWND owner, const std::u16string& text, UINT flags) {
  return MessageBoxW(owner, Wide(text), Wide(ExecutableBaseName()), flags);
}

}  // namespace zantu
