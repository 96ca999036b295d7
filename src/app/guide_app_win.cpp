#include "app/guide_app_win.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <string_view>
#include <vector>

#include "config/build_mode.h"
#include "config/distribution_block_win.h"
#include "config/product_names.h"
#include "engine/package_file_win.h"
#include "platform/win/handles_win.h"
#include "platform/win/startup_marks_win.h"
#include "platform/win/system_library_win.h"
#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"
#include "res/resource.h"
#include "wizard/main_dlg_win.h"

namespace zantu {

namespace {

constexpr DWORD kCommonControlClasses = 0xFF;  // list view to animation classes
constexpr char16_t kMissingRightsTextStart[] = u"You must have administrator rigths to start Setup of ";
constexpr auto& kMissingRightsCaption = product_names::kSetupCaption;

std::vector<std::u16string> CommandLineArguments() {
  std::vector<std::u16string> args;
  int count = 0;
  const LocalMemory<LPWSTR[]> argv(CommandLineToArgvW(GetCommandLineW(), &count));
  if (!argv) return args;
  for (int i = 0; i < count; ++i) args.push_back(FromWide(argv[i]));
  return args;
}

// The trace of each StampResult. No default: a new result without a text
// does not compile.
std::u16string_view StampResultText(StampResult result) {
  switch (result) {
    case StampResult::kNotEnoughArguments:
      return u"nothing written: too few arguments";
    case StampResult::kCopyFailed:
      return u"the copy could not be made";
    case StampResult::kOpenFailed:
      return u"the block could not be appended to the copy";
    case StampResult::kStamped:
      return u"stamped";
  }
  return u"stamping ended";  // only a value outside the enumeration
}

void LeaveStartFolder() {
  const std::wstring system_folder = SystemFolderPath(L"");
  if (system_folder.empty() || !SetCurrentDirectoryW(system_folder.c_str()))
    Trace(u"the current folder could not be changed to the system folder", GetLastError());
}

}  // namespace

CGuideApp::CGuideApp(RightsCheck rights_check) : rights_check_(rights_check), language_manager_(registry_) {
  StartupMark("language manager made");
}

BOOL CGuideApp::InitInstance() {
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof controls;
  controls.dwICC = kCommonControlClasses;
  InitCommonControlsEx(&controls);
  StartupMark("common controls started");

  if (!RunBuildMode()) return FALSE;
  // Build mode is the one user of relative paths. From here on nothing
  // depends on the folder the installer was started from, usually the
  // download folder: every program it starts inherits one that only
  // administrators can write (msiexec, a package and the product are given
  // theirs).
  LeaveStartFolder();

  if (!rights_check_()) {
    MessageBoxW(nullptr, Wide(std::u16string(kMissingRightsTextStart) + product_names::kProduct),
                Wide(kMissingRightsCaption), MB_OK);
    return FALSE;
  }
  StartupMark("command line and rights checked");
  RemoveAbandonedPackages();
  StartupMark("packages left by killed runs removed");

  CMainDlg dialog(registry_, &language_manager_);
  StartupMark("dialog object made");
  if (dialog.DoModal() == -1) Trace(u"the wizard's dialog could not be made", GetLastError());
  return FALSE;
}

bool CGuideApp::RunBuildMode() {
  std::vector<std::u16string> args = CommandLineArguments();
  const std::u16string first = args.size() > 1 ? args[1] : std::u16string();
  if (!IsBuildModeArgument(first)) return true;
  // The copy is made of the running file itself: the first argument names it
  // only as the caller typed it, which may lack the folder or the extension.
  if (!args.empty()) args[0] = ModulePath();
  WinStampFiles files;
  const StampResult result = WriteDistributionBlock(args, files);
  if (result != StampResult::kStamped) Trace(StampResultText(result), GetLastError());
  return false;
}

}  // namespace zantu
