// Time from process start to the visible first page of the wizard, against an
// empty dialog program of ours started the same way in the same run (the
// platform's floor under Wine). Disabled: bench/startup_compare.sh runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "res/resource.h"
#include "support/dialog_driver.h"
#include "support/installer_state.h"
#include "support/paths.h"
#include "support/process.h"

namespace zantu::systest {
namespace {

constexpr int kRounds = 15;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Starts the program and returns the seconds until `shown` holds, polling
// every millisecond; negative on time-out.
template <typename Shown>
double TimeToShow(const std::wstring& program, Shown shown) {
  const double start = Now();
  ChildProcess child = ChildProcess::Start(program);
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

TEST(StartupBench, DISABLED_FirstPageAgainstAnEmptyDialog) {
  std::vector<double> wizard, floor;
  for (int round = 0; round < kRounds; ++round) {
    ResetInstallerState();
    // Alternate which goes first so a warming cache favours neither.
    auto run_wizard = [&] {
      wizard.push_back(TimeToShow(InstallerPath(), [](DWORD pid) {
        HWND dialog = FindProcessWindow(pid, kWizardTitle);
        return dialog && ControlVisible(dialog, IDC_LANG_ENGLISH);
      }));
    };
    auto run_floor = [&] {
      floor.push_back(TimeToShow(FixturePath(L"minimal_dialog.exe"),
                                 [](DWORD pid) { return FindProcessWindow(pid, L"Minimal Dialog") != nullptr; }));
    };
    if (round % 2) {
      run_wizard();
      run_floor();
    } else {
      run_floor();
      run_wizard();
    }
    ASSERT_GT(wizard.back(), 0) << "the wizard's first page did not show";
    ASSERT_GT(floor.back(), 0) << "the empty dialog did not show";
  }
  const double w = Median(wizard), f = Median(floor);
  std::printf("rounds %d\nmedian: wizard first page %.1f ms, empty dialog %.1f ms, ratio %.2f\n", kRounds, w * 1000,
              f * 1000, w / f);
  std::printf("best: wizard %.1f ms, empty dialog %.1f ms\n", *std::min_element(wizard.begin(), wizard.end()) * 1000,
              *std::min_element(floor.begin(), floor.end()) * 1000);
}

}  // namespace
}  // namespace zantu::systest
