// Time from process start to the painted first page of the wizard, against
// two programs of ours started the same way in the same run: an empty dialog
// (the platform's floor under Wine) and the same dialog after it has started
// the platform parts the wizard starts (common controls, COM, GDI+, the
// shell, a rich edit control). Also the start-up's steps as the installer
// marks them, and the cost of decoding each of its pictures.
// Disabled: bench/startup_compare.sh runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/smart_bitmap_win.h"
#include "res/resource.h"
#include "support/clock.h"
#include "support/dialog_driver.h"
#include "support/installer_state.h"
#include "support/paths.h"
#include "support/process.h"

namespace zantu::systest {
namespace {

constexpr int kRounds = 15;
constexpr int kBreakdownRounds = 9;
constexpr int kFirstFlag = 1049;
constexpr int kLastFlag = 1241;

double Now() { return SecondsNow(); }

// Starts the program and returns the seconds until `shown` holds, polling
// every millisecond; negative on time-out.
template <typename Shown>
double TimeToShow(const std::wstring& program, const std::wstring& arguments, Shown shown) {
  const double start = Now();
  ChildProcess child = ChildProcess::Start(program, arguments);
  while (Now() - start < 20) {
    if (shown(child.id())) {
      const double elapsed = Now() - start;
      child.Kill();
      return elapsed;
    }
    Sleep(1);
  }
  return -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Best(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

// Shown and painted: nothing of the window awaits painting.
bool Painted(HWND window) { return window && IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); }

// The wizard's first page, painted: the language page, or the
// already-installed page when an earlier installation is registered (as
// after tools/demo.sh).
const char* g_first_page = "none";
bool WizardFirstPageShown(DWORD pid) {
  HWND dialog = FindProcessWindow(pid, kWizardTitle);
  if (!Painted(dialog)) return false;
  if (ControlVisible(dialog, IDC_LANG_ENGLISH) && Painted(GetDlgItem(dialog, IDC_LANG_ENGLISH))) {
    g_first_page = "the language page";
    return true;
  }
  if (ControlVisible(dialog, IDC_ALREADY_INSTALLED) && Painted(GetDlgItem(dialog, IDC_ALREADY_INSTALLED))) {
    g_first_page = "the already-installed page";
    return true;
  }
  return false;
}

bool MinimalDialogShown(DWORD pid) { return Painted(FindProcessWindow(pid, L"Minimal Dialog")); }

TEST(StartupBench, DISABLED_FirstPageAgainstTheFloors) {
  std::vector<double> wizard, floor, platform;
  for (int round = 0; round < kRounds; ++round) {
    ResetInstallerState();
    auto run_wizard = [&] { wizard.push_back(TimeToShow(InstallerPath(), L"", WizardFirstPageShown)); };
    auto run_floor = [&] { floor.push_back(TimeToShow(FixturePath(L"minimal_dialog.exe"), L"", MinimalDialogShown)); };
    auto run_platform = [&] {
      platform.push_back(TimeToShow(FixturePath(L"minimal_dialog.exe"), L"platform", MinimalDialogShown));
    };
    // Rotate which goes first so a warming cache favours none.
    const std::function<void()> runs[] = {run_floor, run_platform, run_wizard};
    for (int i = 0; i < 3; ++i) runs[(round + i) % 3]();
    ASSERT_GT(wizard.back(), 0) << "neither the language page nor the already-installed page showed";
    ASSERT_GT(floor.back(), 0) << "the empty dialog did not show";
    ASSERT_GT(platform.back(), 0) << "the empty dialog with the platform parts did not show";
  }
  const double w = Median(wizard), f = Median(floor), p = Median(platform);
  std::printf("rounds %d, the wizard's first page: %s\n", kRounds, g_first_page);
  std::printf("median: wizard first page %.1f ms, empty dialog %.1f ms, with the platform parts %.1f ms\n", w * 1000,
              f * 1000, p * 1000);
  std::printf("median ratio: to the empty dialog %.2f, to the dialog with the platform parts %.2f\n", w / f, w / p);
  std::printf("best: wizard %.1f ms, empty dialog %.1f ms, with the platform parts %.1f ms\n", Best(wizard) * 1000,
              Best(floor) * 1000, Best(platform) * 1000);
}

// Runs the wizard to its first page a few times between two marks of our
// own, for a run with Wine's debug-string trace and time stamps: the script
// reads the installer's marks between them (platform/win/startup_marks_win.h).
TEST(StartupBench, DISABLED_MarkedStarts) {
  for (int round = 0; round < kBreakdownRounds; ++round) {
    ResetInstallerState();
    OutputDebugStringA("ZantuSetup start-up: process start asked for\n");
    const double seconds = TimeToShow(InstallerPath(), L"", [](DWORD pid) {
      if (!WizardFirstPageShown(pid)) return false;
      OutputDebugStringA("ZantuSetup start-up: first page seen\n");
      return true;
    });
    ASSERT_GT(seconds, 0) << "neither the language page nor the already-installed page showed";
  }
}

BOOL CALLBACK AddName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<int>*>(list)->push_back(static_cast<int>(LOWORD(name)));
  return TRUE;
}

// Each picture of the installer decoded as a holder decodes it, timed.
TEST(StartupBench, DISABLED_PictureDecodes) {
  HMODULE installer = LoadLibraryExW(InstallerPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(installer, nullptr);
  std::vector<int> ids;
  EnumResourceNamesW(installer, L"PNG", &AddName, reinterpret_cast<LONG_PTR>(&ids));
  ASSERT_FALSE(ids.empty());
  { SmartBitmap warm_up(ids.front()); }  // the decoder's own first start is not one picture's cost
  std::vector<std::pair<double, int>> costs;
  double flags = 0, others = 0;
  int flag_count = 0;
  for (const int id : ids) {
    SmartBitmap picture;
    const double start = Now();
    const bool decoded = picture.LoadFromResource(installer, id);
    const double ms = (Now() - start) * 1000;
    EXPECT_TRUE(decoded) << "PNG " << id;
    if (id >= kFirstFlag && id <= kLastFlag) {
      flags += ms;
      ++flag_count;
    } else {
      others += ms;
      costs.emplace_back(ms, id);
    }
  }
  std::sort(costs.rbegin(), costs.rend());
  std::printf("pictures: %zu, decoded in %.1f ms: %d flags %.1f ms, %zu others %.1f ms\n", ids.size(), flags + others,
              flag_count, flags, costs.size(), others);
  std::printf("the others, dearest first:");
  for (const auto& [ms, id] : costs) std::printf(" %d %.2f,", id, ms);
  std::printf("\n");
  FreeLibrary(installer);
}

}  // namespace
}  // namespace zantu::systest
