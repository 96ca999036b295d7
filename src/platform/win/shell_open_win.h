#pragma once
// Opening an address or a file the way the shell does for a double click.
#include <windows.h>

#include <string>

namespace zantu {

// ShellExecuteW with the verb "open", no parameters, no working folder, in a
// normal window. The outcome is not examined.
void ShellOpen(HWND owner, const std::u16string& target);

}  // namespace zantu
