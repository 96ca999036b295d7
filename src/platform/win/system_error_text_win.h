#pragma once
// The system's description of an error code, as a message box shows it.
#include <windows.h>

#include <string>

namespace zantu {

// FormatMessageW for the code, from the module's message table first (wininet.dll
// for WinINet codes) and then the system's; trailing line breaks removed; at
// most 1,023 characters. Empty when neither knows the code.
std::u16string SystemErrorText(DWORD code, HMODULE module = nullptr);

}  // namespace zantu
