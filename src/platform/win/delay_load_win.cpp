// Resolver behind the generated delay-import stubs (see
// cmake/make_delay_import.sh): loads a DLL that is not a known DLL from the
// system folder only, never from the program's own folder.
#include <windows.h>

#include <string>

namespace {

HMODULE LoadFromSystemFolder(const wchar_t* dll) {
  HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module) return module;
  // Systems without the search flags: name the system folder in the path.
  wchar_t folder[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::wstring path = std::wstring(folder, length) + L"\\" + dll;
  return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

// Called by the stubs with the DLL, the function name, the import slot and a
// stub that answers 0; returns the address to jump to.
extern "C" void* __stdcall zantu_delay_resolve(const wchar_t* dll, const char* name, void** slot, void* fail) {
  HMODULE module = LoadFromSystemFolder(dll);
  FARPROC function = module ? GetProcAddress(module, name) : nullptr;
  if (!function) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return fail;
  }
  void* address = reinterpret_cast<void*>(function);
  InterlockedExchangePointer(slot, address);
  return address;
}
