// Process entry of ZantuSetup.exe.
#include <windows.h>

#include <cstdlib>
#include <exception>

#include "app/fatal_report_win.h"
#include "app/guide_app_win.h"
#include "platform/win/startup_marks_win.h"

namespace {

// Before anything else can load a DLL, take the program's own folder (usually
// the download folder) out of the search path. Resolved at run time so a
// system without the call still starts.
struct DllSearchHardening {
  DllSearchHardening() {
    using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);
    HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    auto set_default = reinterpret_cast<SetDefaultDllDirectoriesFn>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    if (set_default) set_default(LOAD_LIBRARY_SEARCH_SYSTEM32);
    zantu::InstallFatalReport();
    // The process is made and its DLLs are loaded: what follows is ours.
    zantu::StartupMark("program entered");
  }
};

// Constructed in this order during static initialisation.
DllSearchHardening hardening;
zantu::CGuideApp app;

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  app.InitInstance();
  return 0;
}
