#pragma once
// Opening an address or a file the way the shell does for a double click.
#include <windows.h>

#include <string>

namespace zantu {

// ShellExecuteW with the verb "open", no parameters, no working folder, in a
// normal window. A failure is traced; the caller is not told.
void ShellOpen(HWND owner, const std::u16string& target);

// The same for a program, started with `folder` as its working folder rather
// than the caller's (ShellExecuteExW, no error box of the shell's own, the
// start completed before the call returns).
void ShellOpenInFolder(HWND owner, const std::u16string& program, const std::u16string& folder);

}  // namespace zantu
