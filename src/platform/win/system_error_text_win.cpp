/*
 * Asks the system for the text of an error code and trims its end to fit a message box.
 */
#include "platform/win/system_error_text_win.h"

#include "platform/win/wide_win.h"

namespace zantu {

namespace {
constexpr DWORD kTextCapacity = 1024;  // characters, with the terminating NUL
}  // namespace

std::u16string SystemErrorText(DWORD code, HMODULE module) {
  wchar_t buffer[kTextCapacity] = {};
  // No arguments are passed, so inserts such as %1 must stay as plain text.
  DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  if (module != nullptr) flags |= FORMAT_MESSAGE_FROM_HMODULE;
  DWORD length = FormatMessageW(flags, module, code, 0, buffer, kTextCapacity, nullptr);
  // "Denied.\r\n" goes from 9 characters to 7; a failed lookup starts at 0 and gives an empty
  // string.
  while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' || buffer[length - 1] == L' ')) {
    --length;
  }
  return FromWide(buffer, length);
}

}  // namespace zantu
