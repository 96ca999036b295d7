#pragma once
// System DLLs and programs by their place in the system folder, never by a
// search that could find a file planted beside the program.
#include <windows.h>

#include <string>

namespace zantu {

// The full path of `file` in the system folder; empty when the folder is
// unknown.
std::wstring SystemFolderPath(const wchar_t* file);

// Loads a system DLL from the system folder only: with
// LOAD_LIBRARY_SEARCH_SYSTEM32, or, on a system without that flag, by its full
// path there. Null when it cannot be loaded.
HMODULE LoadSystemLibrary(const wchar_t* dll);

}  // namespace zantu
