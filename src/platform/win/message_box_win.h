#pragma once
// Message boxes captioned with the executable's base name, as the program's
// own error and question boxes are.
#include <windows.h>

#include <string>

namespace zantu {

int AppMessageBox(HWND owner, const std::u16string& text, UINT flags);

}  // namespace zantu
