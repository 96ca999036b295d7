// The cost of a full repaint of the wizard under Wine: the background
// erased and composed, and every visible control painted, on the download
// page with the package held at half while the banner fades, against the
// same repaint of an empty dialog of the same size in the same run.
// Disabled: bench/skin_repaint.sh runs them.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/worker_messages.h"
#include "skin_session.h"

namespace zantu::systest::skin {
namespace {

constexpr int kFades = 25;
constexpr double kFadeMs = 5 * 40;          // five steps of 40 ms
constexpr double kTimedPartOfFadeMs = 160;  // repaints started in this part of a fade are counted
constexpr double kPauseAfterFadeMs = 60;    // the board drops a request while a fade runs
constexpr int kStillRepaints = 100;
constexpr DWORD kFenceTimeoutMs = 5000;
constexpr UINT kFullRepaint = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW;

double NowMs() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Returns once the window's thread has handled everything sent before.
bool Fence(HWND window) {
  DWORD_PTR ignored = 0;
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kFenceTimeoutMs, &ignored) != 0;
}

// One full repaint of another process's window: RedrawWindow with
// RDW_UPDATENOW sends the paint messages and waits for each, the fence
// makes sure the window's thread is done. Milliseconds.
double TimeRepaint(HWND window) {
  const double start = NowMs();
  RedrawWindow(window, nullptr, nullptr, kFullRepaint);
  Fence(window);
  return NowMs() - start;
}

// The value below which the share q of the values lie (0: the least).
double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}
double Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

int VisibleChildren(HWND dialog) {
  int count = 0;
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) ++count;
  return count;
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

// Repaints timed in the first part of each fade.
std::vector<double> RepaintsWhileFading(DownloadPage& page) {
  std::vector<double> times;
  for (int fade = 0; fade < kFades; ++fade) {
    page.StartFade();
    const double fade_start = NowMs();
    while (NowMs() - fade_start < kTimedPartOfFadeMs) times.push_back(TimeRepaint(page.dialog()));
    while (NowMs() - fade_start < kFadeMs + kPauseAfterFadeMs) Sleep(1);
  }
  return times;
}

TEST(SkinRepaintBench, DISABLED_FullRepaintOfTheDownloadPageWhileTheBannerFades) {
  DownloadPage page;
  HWND dialog = page.dialog();
  ASSERT_NE(dialog, nullptr) << "no download page held at half";
  // The repaint is synchronous: nothing is left to paint when it returns.
  TimeRepaint(dialog);
  EXPECT_FALSE(GetUpdateRect(dialog, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(GetDlgItem(dialog, IDC_PROGRESS), nullptr, FALSE));

  const std::vector<double> fading = RepaintsWhileFading(page);
  std::vector<double> still;
  for (int i = 0; i < kStillRepaints; ++i) still.push_back(TimeRepaint(dialog));

  ChildProcess empty = ChildProcess::Start(FixturePath(L"minimal_dialog.exe"));
  HWND floor_window = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (floor_window = FindProcessWindow(empty.id(), L"Minimal Dialog")) != nullptr; }));
  std::vector<double> floor;
  for (int i = 0; i < kStillRepaints; ++i) floor.push_back(TimeRepaint(floor_window));

  RECT client{};
  GetClientRect(dialog, &client);
  std::printf("surface %ldx%ld, %d visible controls\n", client.right, client.bottom, VisibleChildren(dialog));
  std::printf("median: full repaint of the download page while the banner fades %.2f ms (%zu repaints in %d fades)\n",
              Median(fading), fading.size(), kFades);
  std::printf("quartiles while fading: %.2f ms to %.2f ms; best %.2f ms\n", Quantile(fading, 0.25),
              Quantile(fading, 0.75), Quantile(fading, 0));
  std::printf("median: the same page without a fade %.2f ms; empty dialog of the same size %.2f ms\n", Median(still),
              Median(floor));
}

// Repaints between two marks, for a run that traces GDI+'s calls: the script
// counts the decoding calls the installer makes between the marks (none) and
// the drawing calls (many).
TEST(SkinRepaintBench, DISABLED_RepaintsBetweenMarks) {
  DownloadPage page;
  ASSERT_NE(page.dialog(), nullptr) << "no download page held at half";
  constexpr int kMarkedFades = 3;
  constexpr int kRepaintsPerFade = 5;
  std::fflush(stderr);
  std::fprintf(stdout, "MARK repaints begin\n");
  std::fflush(stdout);
  int repaints = 0;
  for (int fade = 0; fade < kMarkedFades; ++fade) {
    page.StartFade();
    for (int i = 0; i < kRepaintsPerFade; ++i, ++repaints) TimeRepaint(page.dialog());
    Sleep(static_cast<DWORD>(kFadeMs + kPauseAfterFadeMs));
  }
  Fence(page.dialog());
  std::fprintf(stdout, "MARK repaints end\n");
  std::fflush(stdout);
  std::printf("repaints between the marks: %d\n", repaints);
}

}  // namespace
}  // namespace zantu::systest::skin
