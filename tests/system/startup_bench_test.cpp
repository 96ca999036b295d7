// Time from process start to the painted first page of the wizard, against
// programs of ours started the same way in the same rounds: an empty dialog
// (the platform's floor under Wine); the same dialog with the installer's
// manifest after it has started the platform parts the wizard starts (Common
// Controls 6.0, COM, GDI+, the shell, a rich edit control); and that program
// showing the installer's own dialog template 102 with all its controls and
// nothing else of the installer's (what the template alone costs).
// Also the start-up's steps as the installer and that floor mark them, and
// the cost of decoding each of the installer's pictures.
// Disabled: bench/startup_compare.sh runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

constexpr int kDefaultRounds = 21;
constexpr int kMaxRounds = 500;
constexpr int kFirstFlag = 1049;
constexpr int kLastFlag = 1241;
constexpr wchar_t kFloorTitle[] = L"Minimal Dialog";

double Now() { return SecondsNow(); }

// ZANTU_BENCH_ROUNDS, when it is a number from 1 to kMaxRounds.
int Rounds(int fallback) {
  const char* text = std::getenv("ZANTU_BENCH_ROUNDS");
  if (!text) return fallback;
  const int rounds = std::atoi(text);
  return rounds >= 1 && rounds <= kMaxRounds ? rounds : fallback;
}

struct WindowSearch {
  DWORD process_id;
  const wchar_t* title;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM search_address) {
  auto* search = reinterpret_cast<WindowSearch*>(search_address);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->process_id || !IsWindowVisible(window)) return TRUE;
  wchar_t title[64] = {};
  InternalGetWindowText(window, title, static_cast<int>(std::size(title)));
  if (std::wstring(title) != search->title) return TRUE;
  search->found = window;
  return FALSE;
}

// The process's visible top-level window of that title. Found without
// sending the program a message (as reading its text with WM_GETTEXT would):
// the probe must not make the measured program do work between its own.
HWND FindShownWindow(DWORD process_id, const wchar_t* title) {
  WindowSearch search{process_id, title, nullptr};
  EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Shown and painted: nothing of the window awaits painting.
bool Painted(HWND window) { return window && IsWindowVisible(window) && !GetUpdateRect(window, nullptr, FALSE); }

// What a round watches for: the program's window, once found, and the test
// that it shows what counts as its first page.
class Probe {
 public:
  virtual ~Probe() = default;
  bool Shown(DWORD process_id) {
    if (!window_) window_ = FindShownWindow(process_id, Title());
    return window_ && Painted(window_) && PageShown(window_);
  }

 protected:
  virtual const wchar_t* Title() const = 0;
  virtual bool PageShown(HWND) { return true; }

 private:
  HWND window_ = nullptr;
};

// The wizard's first page, painted: the language page, or the
// already-installed page when an earlier installation is registered (as
// after tools/demo.sh).
const char* g_first_page = "none";
class WizardProbe : public Probe {
 protected:
  const wchar_t* Title() const override { return kWizardTitle; }
  bool PageShown(HWND dialog) override {
    for (const auto& [id, page] : {std::pair{IDC_LANG_ENGLISH, "the language page"},
                                   std::pair{IDC_ALREADY_INSTALLED, "the already-installed page"}}) {
      if (ControlVisible(dialog, id) && Painted(GetDlgItem(dialog, id))) {
        g_first_page = page;
        return true;
      }
    }
    return false;
  }
};

class FloorProbe : public Probe {
 protected:
  const wchar_t* Title() const override { return kFloorTitle; }
};

// Starts the program and returns the seconds until its probe sees the first
// page, polling every millisecond; negative on time-out.
double TimeToShow(const std::wstring& program, const std::wstring& arguments, Probe& probe) {
  const double start = Now();
  ChildProcess child = ChildProcess::Start(program, arguments);
  while (Now() - start < 20) {
    if (probe.Shown(child.id())) {
      const double elapsed = Now() - start;
      child.Kill();
      return elapsed;
    }
    Sleep(1);
  }
  return -1;
}

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto low = static_cast<std::size_t>(at);
  const std::size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

void PrintSide(const char* name, const std::vector<double>& seconds) {
  std::vector<double> ms;
  for (const double s : seconds) ms.push_back(s * 1000);

  const double low = Quantile(ms, 0), high = Quantile(ms, 1), median = Median(ms);
  std::printf(
      "%-32s median %7.1f ms, spread %7.1f to %7.1f (quartiles %.1f to %.1f): %.1f ms wide, %.2f of its median\n", name,
      median, low, high, Quantile(ms, 0.25), Quantile(ms, 0.75), high - low, (high - low) / median);
}

struct Side {
  const char* name;
  std::wstring program;
  std::wstring arguments;
  bool wizard;
  std::vector<double> seconds;
};

// Each round starts the four programs one after the other, and the order
// turns with the round, so a warming cache or a burst of load on the machine
// favours none; each round's ratio compares starts made seconds apart.
TEST(StartupBench, DISABLED_FirstPageAgainstTheFloors) {
  const int rounds = Rounds(kDefaultRounds);
  std::vector<Side> sides = {
      {"wizard first page", InstallerPath(), L"", true, {}},
      {"dialog with the platform parts", FixturePath(L"platform_dialog.exe"), L"platform", false, {}},
      {"empty dialog", FixturePath(L"minimal_dialog.exe"), L"", false, {}},
      {"the wizard's template, bare",
       FixturePath(L"platform_dialog.exe"),
       L"platform template=" + InstallerPath(),
       false,
       {}},
  };
  // Another build of the installer to set beside this one in the same rounds
  // (main's, say): ZANTU_BENCH_OTHER_INSTALLER names its file.
  if (const char* other = std::getenv("ZANTU_BENCH_OTHER_INSTALLER"); other && *other)
    sides.push_back({"the other installer", std::wstring(other, other + std::strlen(other)), L"", true, {}});
  for (int round = 0; round < rounds; ++round) {
    ResetInstallerState();
    for (std::size_t i = 0; i < sides.size(); ++i) {
      Side& side = sides[(static_cast<std::size_t>(round) + i) % sides.size()];
      WizardProbe wizard_probe;
      FloorProbe floor_probe;
      Probe& probe = side.wizard ? static_cast<Probe&>(wizard_probe) : floor_probe;
      const double seconds = TimeToShow(side.program, side.arguments, probe);
      ASSERT_GT(seconds, 0) << side.name << " did not show";
      side.seconds.push_back(seconds);
    }
  }
  const Side& wizard = sides[0];
  const Side& platform = sides[1];
  const Side& empty = sides[2];
  const Side& bare = sides[3];
  std::vector<double> to_platform, to_empty, to_bare;
  for (int round = 0; round < rounds; ++round) {
    to_platform.push_back(wizard.seconds[round] / platform.seconds[round]);
    to_empty.push_back(wizard.seconds[round] / empty.seconds[round]);
    to_bare.push_back(wizard.seconds[round] / bare.seconds[round]);
  }
  std::printf("rounds %d, interleaved; the wizard's first page: %s\n", rounds, g_first_page);
  for (const Side& side : sides) PrintSide(side.name, side.seconds);
  std::printf(
      "median ratio of the rounds: to the dialog with the platform parts %.2f (quartiles %.2f to %.2f), "
      "to the empty dialog %.2f, to the wizard's bare template %.2f\n",
      Median(to_platform), Quantile(to_platform, 0.25), Quantile(to_platform, 0.75), Median(to_empty), Median(to_bare));
  std::printf(
      "ratio of the medians: to the dialog with the platform parts %.2f, to the empty dialog %.2f, "
      "to the wizard's bare template %.2f\n",
      Median(wizard.seconds) / Median(platform.seconds), Median(wizard.seconds) / Median(empty.seconds),
      Median(wizard.seconds) / Median(bare.seconds));
  std::printf("best: wizard %.1f ms, with the platform parts %.1f ms, empty dialog %.1f ms, bare template %.1f ms\n",
              Quantile(wizard.seconds, 0) * 1000, Quantile(platform.seconds, 0) * 1000,
              Quantile(empty.seconds, 0) * 1000, Quantile(bare.seconds, 0) * 1000);
  for (const Side& side : sides) {
    std::printf("rounds, %s, ms:", side.name);
    for (const double seconds : side.seconds) std::printf(" %.0f", seconds * 1000);
    std::printf("\n");
  }
  if (sides.size() > 4) {
    std::vector<double> other_to_platform;
    for (int round = 0; round < rounds; ++round)
      other_to_platform.push_back(sides[4].seconds[round] / platform.seconds[round]);
    std::printf("median ratio of the rounds: the other installer to the dialog with the platform parts %.2f\n",
                Median(other_to_platform));
  }
}

// Runs the wizard and the floor with the platform parts to their first page
// in turn, each start between two marks of our own, for a run with Wine's
// debug-string trace and time stamps: the script reads the programs' own
// marks between them (platform/win/startup_marks_win.h in the installer).
TEST(StartupBench, DISABLED_MarkedStarts) {
  const int rounds = Rounds(kDefaultRounds);
  for (int round = 0; round < rounds; ++round) {
    ResetInstallerState();
    for (const bool wizard : {true, false}) {
      const char* prefix = wizard ? "ZantuSetup" : "platform dialog";
      char line[96];
      std::snprintf(line, sizeof line, "%s start-up: process start asked for\n", prefix);
      OutputDebugStringA(line);
      WizardProbe wizard_probe;
      FloorProbe floor_probe;
      Probe& probe = wizard ? static_cast<Probe&>(wizard_probe) : floor_probe;
      const double seconds =
          TimeToShow(wizard ? InstallerPath() : FixturePath(L"platform_dialog.exe"), wizard ? L"" : L"platform", probe);
      ASSERT_GT(seconds, 0) << prefix << " did not show";
      std::snprintf(line, sizeof line, "%s start-up: first page seen\n", prefix);
      OutputDebugStringA(line);
    }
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
  {
    // The first picture a process makes pays GDI+'s and the window system's
    // own first start, which is not one picture's cost.
    SmartBitmap warm_up;
    (void)warm_up.LoadFromResource(installer, ids.back());
  }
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
