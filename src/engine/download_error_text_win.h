#pragma once
// The text of a failed download or package-file call: the system's
// description of the code, or a plain "failed with error N" text.
#include <windows.h>

#include <string>

#include "engine/download_messages.h"
#include "platform/win/system_error_text_win.h"

namespace zantu {

// SystemErrorText, or UnknownErrorText when the system has none.
inline std::u16string SystemErrorTextOrCode(DWORD code, HMODULE module = nullptr) {
  std::u16string text = SystemErrorText(code, module);
  return text.empty() ? UnknownErrorText(code) : text;
}

}  // namespace zantu
