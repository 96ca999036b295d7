// The cost of a full repaint of the wizard under Wine: the background
// erased and composed and every visible control painted, on the download
// page with the package held at half while the banner fades, against the
// same repaint of an empty dialog of the same size in the same run.
//
// Two ways of asking for it from outside, alternated so both see the same
// moments of the fades:
// - own: the whole window invalidated and painted by the dialog's own thread,
//   as after being uncovered; done when no window of it awaits painting and
//   the last paint has ended (the dialog's work plus one wake-up);
// - sent: RedrawWindow with RDW_UPDATENOW, which sends the paint message to
//   each window in turn and waits for each: one round trip between the two
//   processes per window on top of the work, sometimes overlapping with the
//   dialog painting by itself.
// Disabled: bench/skin_repaint.sh runs them.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/worker_messages.h"
#include "skin_session.h"
#include "support/clock.h"

namespace zantu::systest::skin {
namespace {

constexpr int kFades = 25;
constexpr double kFadeMs = 5 * 40;          // five steps of 40 ms
constexpr double kTimedPartOfFadeMs = 160;  // repaints started in this part of a fade are counted
constexpr double kPauseAfterFadeMs = 60;    // the board drops a request while a fade runs
constexpr int kStillRepaints = 100;
constexpr DWORD kFenceTimeoutMs = 5000;
constexpr double kMsPerSecond = 1000.0;
constexpr UINT kInvalidateAll = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN;

double NowMs() { return SecondsNow() * kMsPerSecond; }

// Returns once the window's thread has handled everything sent before.
bool Fence(HWND window) {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kFenceTimeoutMs, &ignored) != 0;
}

BOOL CALLBACK AddVisible(HWND child, LPARAM list) {
  if (IsWindowVisible(child)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

// A window and its visible descendants: what a full repaint paints.
class WindowTree {
 public:
  explicit WindowTree(HWND top) : windows_{top} {
    EnumChildWindows(top, &AddVisible, reinterpret_cast<LPARAM>(&windows_));
  }
  HWND top() const { return windows_.front(); }
  const std::vector<HWND>& windows() const { return windows_; }
  std::size_t size() const { return windows_.size(); }
  bool AwaitsPainting() const {
    for (HWND window : windows_)
      if (GetUpdateRect(window, nullptr, FALSE)) return true;
    return false;
  }

 private:
  std::vector<HWND> windows_;
};

// Milliseconds for the window tree to be repainted by its own thread.
double TimeOwnRepaint(const WindowTree& tree) {
  const double start = NowMs();
  RedrawWindow(tree.top(), nullptr, nullptr, kInvalidateAll);
  while (tree.AwaitsPainting() && NowMs() - start < kFenceTimeoutMs) Sleep(1);
  Fence(tree.top());
  return NowMs() - start;
}

// Milliseconds for a repaint sent window by window.
double TimeSentRepaint(const WindowTree& tree) {
  const double start = NowMs();
  RedrawWindow(tree.top(), nullptr, nullptr, kInvalidateAll | RDW_UPDATENOW);
  Fence(tree.top());
  return NowMs() - start;
}

struct Timings {
  std::vector<double> own;
  std::vector<double> sent;
  void Add(const WindowTree& tree) {
    if (own.size() <= sent.size())
      own.push_back(TimeOwnRepaint(tree));
    else
      sent.push_back(TimeSentRepaint(tree));
  }
};

// The value below which the share q of the values lie (0: the least).
double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

void Report(const char* what, const std::vector<double>& values) {
  std::printf(
      "  %-5s median %6.2f ms, quartiles %6.2f to %6.2f ms, 90th percentile %6.2f ms, best %6.2f ms (%zu repaints)\n",
      what, Quantile(values, 0.5), Quantile(values, 0.25), Quantile(values, 0.75), Quantile(values, 0.9),
      Quantile(values, 0), values.size());
}

// Each window of the tree repainted alone (sent, without its children),
// median milliseconds: where a full repaint's time goes.
void ReportPerWindow(const WindowTree& tree) {
  constexpr int kRepaints = 60;
  std::printf("each window repainted alone (sent), median:\n");
  for (HWND window : tree.windows()) {
    std::vector<double> times;
    for (int i = 0; i < kRepaints; ++i) {
      const double start = NowMs();
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      Fence(window);
      times.push_back(NowMs() - start);
    }
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    std::printf("  %6.2f ms  id %d (%ls)\n", Quantile(times, 0.5), GetDlgCtrlID(window), name);
  }
}

// The wizard on the download page, the package held at half.
class DownloadPage {
 public:
  DownloadPage() : server_(std::string(kHeldPackageSize, 'p'), /*held=*/true), run_(L"skin_repaint_bench") {
    HWND dialog = run_.Start(server_);
    if (!dialog || !wizard::WaitForPage(dialog, 1)) return;
    ClickControl(dialog, IDC_LANG_ENGLISH);
    if (wizard::WaitForPage(dialog, 2) && WaitForHalfDownloaded(dialog, server_)) dialog_ = dialog;
  }
  HWND dialog() const { return dialog_; }

  // Starts a fade of the next banner and returns when the dialog has begun it.
  void StartFade() {
    PostMessageW(dialog_, WM_WIZARD_NEXT_BANNER, 0, 0);
    Fence(dialog_);
  }

 private:
  PackageServer server_;
  WizardRun run_;
  HWND dialog_ = nullptr;
};

TEST(SkinRepaintBench, DISABLED_FullRepaintOfTheDownloadPageWhileTheBannerFades) {
  DownloadPage page;
  ASSERT_NE(page.dialog(), nullptr) << "no download page held at half";
  const WindowTree wizard(page.dialog());
  // Invalidating from outside reaches the dialog's windows, and either way
  // nothing is left to paint when the time is taken.
  RedrawWindow(wizard.top(), nullptr, nullptr, kInvalidateAll);
  EXPECT_TRUE(GetUpdateRect(GetDlgItem(wizard.top(), IDC_PROGRESS), nullptr, FALSE));
  TimeOwnRepaint(wizard);
  EXPECT_FALSE(wizard.AwaitsPainting());
  TimeSentRepaint(wizard);
  EXPECT_FALSE(wizard.AwaitsPainting());

  Timings fading;
  for (int fade = 0; fade < kFades; ++fade) {
    page.StartFade();
    const double fade_start = NowMs();
    while (NowMs() - fade_start < kTimedPartOfFadeMs) fading.Add(wizard);
    while (NowMs() - fade_start < kFadeMs + kPauseAfterFadeMs) Sleep(1);
  }
  Timings still;
  for (int i = 0; i < 2 * kStillRepaints; ++i) still.Add(wizard);

  ChildProcess empty = ChildProcess::Start(FixturePath(L"minimal_dialog.exe"));
  HWND empty_dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (empty_dialog = FindProcessWindow(empty.id(), L"Minimal Dialog")) != nullptr; }));
  const WindowTree floor(empty_dialog);
  Timings empty_timings;
  for (int i = 0; i < 2 * kStillRepaints; ++i) empty_timings.Add(floor);
  empty.Kill();

  // The same dialog holding plain controls like those of the download page.
  ChildProcess with_controls = ChildProcess::Start(FixturePath(L"minimal_dialog.exe"), L"controls");
  HWND controls_dialog = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] { return (controls_dialog = FindProcessWindow(with_controls.id(), L"Minimal Dialog")) != nullptr; }));
  const WindowTree controls_floor(controls_dialog);
  Timings controls_timings;
  for (int i = 0; i < 2 * kStillRepaints; ++i) controls_timings.Add(controls_floor);

  RECT client{};
  GetClientRect(wizard.top(), &client);
  std::printf("surface %ldx%ld, %zu windows painted (the dialog and its visible controls)\n", client.right,
              client.bottom, wizard.size());
  std::printf("median: full repaint of the download page while the banner fades %.2f ms (own thread), %.2f ms (sent)\n",
              Quantile(fading.own, 0.5), Quantile(fading.sent, 0.5));
  std::printf(
      "median ratio to the empty dialog: while the banner fades %.1f (own), %.1f (sent); without a fade %.1f (own), "
      "%.1f (sent)\n",
      Quantile(fading.own, 0.5) / Quantile(empty_timings.own, 0.5),
      Quantile(fading.sent, 0.5) / Quantile(empty_timings.sent, 0.5),
      Quantile(still.own, 0.5) / Quantile(empty_timings.own, 0.5),
      Quantile(still.sent, 0.5) / Quantile(empty_timings.sent, 0.5));
  std::printf("while the banner fades (%d fades):\n", kFades);
  Report("own", fading.own);
  Report("sent", fading.sent);
  std::printf("the same page without a fade:\n");
  Report("own", still.own);
  Report("sent", still.sent);
  std::printf("empty dialog of the same size:\n");
  Report("own", empty_timings.own);
  Report("sent", empty_timings.sent);
  std::printf("the same dialog with %zu plain windows (buttons, a progress bar, statics):\n", controls_floor.size());
  Report("own", controls_timings.own);
  Report("sent", controls_timings.sent);
  ReportPerWindow(wizard);
}

// Repaints between two marks, for a run that traces GDI+'s calls: the script
// counts the decoding calls the installer makes between the marks (none) and
// the drawing calls (many).
TEST(SkinRepaintBench, DISABLED_RepaintsBetweenMarks) {
  DownloadPage page;
  ASSERT_NE(page.dialog(), nullptr) << "no download page held at half";
  const WindowTree wizard(page.dialog());
  constexpr int kMarkedFades = 3;
  constexpr int kRepaintsPerFade = 6;
  std::fflush(stderr);
  std::fprintf(stdout, "MARK repaints begin\n");
  std::fflush(stdout);
  Timings timings;
  for (int fade = 0; fade < kMarkedFades; ++fade) {
    page.StartFade();
    for (int i = 0; i < kRepaintsPerFade; ++i) timings.Add(wizard);
    Sleep(static_cast<DWORD>(kFadeMs + kPauseAfterFadeMs));
  }
  Fence(wizard.top());
  std::fprintf(stdout, "MARK repaints end\n");
  std::fflush(stdout);
  std::printf("repaints between the marks: %zu\n", timings.own.size() + timings.sent.size());
}

}  // namespace
}  // namespace zantu::systest::skin
