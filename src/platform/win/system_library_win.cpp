/*
 * Builds full paths in the system folder and loads DLLs from there, using the path only when the
 * flag-based load fails.
 */
#include "platform/win/system_library_win.h"

namespace zantu {

std::wstring SystemFolderPath(const wchar_t* file) {
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  // When the buffer is too small the call returns the size needed, so a length of MAX_PATH or more
  // means the folder was not written.
  if (length == 0 || length >= MAX_PATH) return {};
  return std::wstring(folder, length) + L"\\" + file;
}

HMODULE LoadSystemLibrary(const wchar_t* dll) {
  HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module) return module;
  // Systems without the search flags refuse them with ERROR_INVALID_PARAMETER.
  const std::wstring path = SystemFolderPath(dll);
  return path.empty() ? nullptr : LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace zantu
