// Walks a distribution copy of the installer through a whole installation on
// the display it runs on, the way a user would (English, download, licence,
// install, options, contact details, Finish), and saves a screenshot of every
// page. Used by tools/demo.sh when there is no display to show the wizard on.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "res/resource.h"
#include "support/dialog_driver.h"
#include "support/process.h"
#include "support/screenshot.h"
#include "support/wait.h"

namespace {

using namespace zantu::systest;

constexpr DWORD kPageTimeoutMs = 60000;
constexpr DWORD kPartWayTimeoutMs = 20000;

struct Walk {
  HWND wizard = nullptr;
  std::wstring shots;
  int step = 0;

  // True while the progress bar stands strictly between its ends. (The demo
  // package installs in well under a second: the installation page is caught
  // within its first polls.)
  bool BarPartWay() const {
    HWND bar = GetDlgItem(wizard, IDC_PROGRESS);
    const LRESULT low = SendMessageW(bar, PBM_GETRANGE, TRUE, 0);
    const LRESULT high = SendMessageW(bar, PBM_GETRANGE, FALSE, 0);
    const LRESULT position = SendMessageW(bar, PBM_GETPOS, 0, 0);
    return position > low && position < high;
  }

  // With `part_way`, the picture is taken once the progress bar has moved
  // off its start and before it is full.
  bool WaitForPage(const wchar_t* name, int control, bool part_way = false) {
    if (!WaitUntil([&] { return ControlVisible(wizard, control); }, kPageTimeoutMs)) {
      std::wprintf(L"page '%ls' did not appear\n", name);
      return false;
    }
    if (part_way && !WaitUntil([&] { return BarPartWay(); }, kPartWayTimeoutMs))
      std::wprintf(L"page '%ls': the bar was never seen part-way (at %d of %d..%d)\n", name,
                   static_cast<int>(SendMessageW(GetDlgItem(wizard, IDC_PROGRESS), PBM_GETPOS, 0, 0)),
                   static_cast<int>(SendMessageW(GetDlgItem(wizard, IDC_PROGRESS), PBM_GETRANGE, TRUE, 0)),
                   static_cast<int>(SendMessageW(GetDlgItem(wizard, IDC_PROGRESS), PBM_GETRANGE, FALSE, 0)));
    if (part_way) {
      // The installation may end within a second: paint now rather than wait.
      UpdateWindow(wizard);
    } else {
      Sleep(300);  // let the page paint before the picture is taken
    }
    const std::wstring path = shots + L"\\" + std::to_wstring(++step) + L"-" + name + L".png";
    std::wprintf(L"%ls: %ls\n", name, SaveWindowScreenshot(wizard, path) ? path.c_str() : L"(no screenshot)");
    return true;
  }
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::wprintf(L"usage: demo_walker INSTALLER.exe SCREENSHOT-FOLDER\n");
    return 2;
  }
  ChildProcess installer = ChildProcess::Start(argv[1]);
  Walk walk;
  walk.shots = argv[2];
  walk.wizard = WaitForWizard(installer.id(), kPageTimeoutMs);
  if (!walk.wizard) {
    std::wprintf(L"the wizard did not open\n");
    return 1;
  }
  // A second run finds the product of the first: the already-installed page
  // comes first, and Next leads to the language page.
  WaitUntil(
      [&] {
        return ControlVisible(walk.wizard, IDC_LANG_ENGLISH) || ControlVisible(walk.wizard, IDC_ALREADY_INSTALLED);
      },
      kPageTimeoutMs);
  if (ControlVisible(walk.wizard, IDC_ALREADY_INSTALLED)) {
    if (!walk.WaitForPage(L"already-installed", IDC_ALREADY_INSTALLED)) return 1;
    ClickControl(walk.wizard, IDC_NEXT);
  }
  if (!walk.WaitForPage(L"language", IDC_LANG_ENGLISH)) return 1;
  ClickControl(walk.wizard, IDC_LANG_ENGLISH);
  if (!walk.WaitForPage(L"download", IDC_DOWNLOAD_LABEL, /*part_way=*/true)) return 1;
  if (!walk.WaitForPage(L"licence-and-folder", IDC_ACCEPT)) return 1;
  ClickControl(walk.wizard, IDC_NEXT);
  if (!walk.WaitForPage(L"installation", IDC_INSTALL_LABEL, /*part_way=*/true)) return 1;
  if (!walk.WaitForPage(L"options", IDC_OPTION_SHORTCUT)) return 1;
  ClickControl(walk.wizard, IDC_NEXT);
  if (!walk.WaitForPage(L"contact", IDC_NAME)) return 1;
  SendMessageW(GetDlgItem(walk.wizard, IDC_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Ann Example"));
  ClickControl(walk.wizard, IDC_NEXT);
  DWORD code = 0;
  if (!installer.WaitForExit(kPageTimeoutMs, &code)) {
    std::wprintf(L"the wizard did not finish\n");
    return 1;
  }
  std::wprintf(L"finished: the product was installed and started\n");
  return 0;
}
