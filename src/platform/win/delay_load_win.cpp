// Resolver behind the generated delay-import stubs (see
// cmake/make_delay_import.sh): loads a DLL that is not a known DLL from the
// system folder only, never from the program's own folder.
#include <windows.h>

#include "platform/win/system_library_win.h"

// Called by the stubs with the DLL, the function name, the import slot and a
// stub that answers 0; returns the address to jump to.
extern "C" void* __stdcall zantu_delay_resolve(const wchar_t* dll, const char* name, void** slot, void* fail) {
  HMODULE module = zantu::LoadSystemLibrary(dll);
  FARPROC function = module ? GetProcAddress(module, name) : nullptr;
  if (!function) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return fail;
  }
  void* address = reinterpret_cast<void*>(function);
  InterlockedExchangePointer(slot, address);
  return address;
}
