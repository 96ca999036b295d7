// Throughput and memory of the real DownloadWorker under Wine, measured in
// the same run against a bare WinINet loop doing the same work (same flags,
// blocks of 262,144 bytes, written to a file). Disabled by default; run with
//   download_bench_test.exe --gtest_also_run_disabled_tests
// bench/download_compare.sh runs it and times curl on the same server.
//
// A second benchmark runs the real wizard on its download page (dialog, skin,
// banner fades) against the same bare loop: a stamped copy downloads from the
// loopback server, timed from the server's receipt of the request to the
// licence page, and Back from there starts the next round.
//
// A third runs the real wizard with the package served from outside Wine
// (bench/package_server.py), against the bare loop and the bare loop that
// sends one PBM_SETPOS per block to a plain progress bar, in the same rounds.
//
// ZANTU_BENCH_MIB sets the package size (default 256). With ZANTU_BENCH_PORT_FILE
// set, the server stays up after the measurements, its address written to that
// file, until the file named by ZANTU_BENCH_DONE_FILE appears (at most 5 min).
#include <windows.h>
// After windows.h:
#include <gtest/gtest.h>
#include <psapi.h>
#include <wininet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "download_test_window.h"
#include "engine/download_run.h"
#include "engine/download_worker_win.h"
#include "engine/internet_port.h"
#include "engine/package_file_win.h"
#include "res/resource.h"
#include "support/clock.h"
#include "support/dialog_driver.h"
#include "support/installer_state.h"
#include "support/loopback_server.h"
#include "support/paths.h"
#include "support/wait.h"
#include "wizard_session.h"

namespace zantu::systest {
namespace {

constexpr std::size_t kMiB = 1024 * 1024;
constexpr std::size_t kServePiece = kMiB;
constexpr int kRounds = 9;
constexpr DWORD kHoldLimitMs = 300000;

std::wstring Env(const wchar_t* name) {
  wchar_t buffer[1024];
  const DWORD n = GetEnvironmentVariableW(name, buffer, 1024);
  return n > 0 && n < 1024 ? std::wstring(buffer, n) : std::wstring();
}

std::size_t PackageMiB() {
  const std::wstring value = Env(L"ZANTU_BENCH_MIB");
  return value.empty() ? 256 : std::stoul(value);
}

double Now() { return SecondsNow(); }

// Streams `size` bytes from one reused piece, so the server's memory does not
// grow with the package. Counts the requests and notes when the last came.
class PackageServer {
 public:
  explicit PackageServer(std::size_t size)
      : size_(size), piece_(kServePiece, '\0'), server_([this](const HttpRequest&, HttpConnection& c) { Answer(c); }) {
    for (std::size_t i = 0; i < piece_.size(); ++i) piece_[i] = static_cast<char>(i * 131);
  }
  std::string Address() const { return server_.BaseUrl() + "/package.msi"; }
  void set_size(std::size_t size) { size_ = size; }
  int requests() const { return requests_; }
  double last_request_time() const { return last_request_time_; }

 private:
  void Answer(HttpConnection& c) {
    last_request_time_ = Now();
    ++requests_;
    const std::size_t size = size_;
    if (!c.Send("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(size) +
                "\r\nConnection: close\r\n\r\n")) {
      return;
    }
    for (std::size_t sent = 0; sent < size; sent += piece_.size()) {
      if (!c.Send(sent + piece_.size() <= size ? piece_ : piece_.substr(0, size - sent))) return;
    }
  }
  std::atomic<std::size_t> size_;
  std::atomic<int> requests_{0};
  std::atomic<double> last_request_time_{0};
  std::string piece_;
  LoopbackServer server_;
};

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The bare platform: the same session, flags, block size and file writes, no
// progress messages, no lock, no checks.
// With a progress control it also sends PBM_SETPOS after each block, as the
// worker must: that shows what the messages themselves cost.
bool BareWinInetLoop(const std::wstring& address, const std::wstring& path, std::size_t* received,
                     HWND progress = nullptr) {
  HINTERNET session = InternetOpenW(L"bench", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (!session) return false;
  HINTERNET file = InternetOpenUrlW(session, address.c_str(), nullptr, 0, kPackageUrlFlags, 1);
  bool ok = file != nullptr;
  HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ok = ok && out != INVALID_HANDLE_VALUE;
  std::vector<char> buffer(kDownloadBlockSize);
  *received = 0;
  DWORD read = 0;
  while (ok && InternetReadFile(file, buffer.data(), static_cast<DWORD>(buffer.size()), &read) && read > 0) {
    DWORD written = 0;
    *received += read;
    if (progress) SendMessageW(progress, PBM_SETPOS, static_cast<WPARAM>(*received), 0);
    ok = WriteFile(out, buffer.data(), read, &written, nullptr) && written == read;
  }
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (file) InternetCloseHandle(file);
  InternetCloseHandle(session);
  return ok;
}

// The bare loop writes into the temporary folder too, as the worker does.
std::wstring BarePath() {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  return std::wstring(temp) + L"zantu-bench-bare.bin";
}

struct Memory {
  double peak_working_set_mib;
  double peak_private_mib;
};
Memory PeakMemory() {
  PROCESS_MEMORY_COUNTERS counters = {};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return {static_cast<double>(counters.PeakWorkingSetSize) / kMiB,
          static_cast<double>(counters.PeakPagefileUsage) / kMiB};
}

// Runs the routine on a thread of its own while this thread runs a plain
// message loop, as the dialog's modal loop does (it sleeps until a message
// comes); the seconds from the thread's start to the routine's end.
double SecondsOnThread(const std::function<void()>& routine) {
  const HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point end;
  std::thread worker([&] {
    routine();
    end = std::chrono::steady_clock::now();
    SetEvent(done);
  });
  MSG msg;
  while (MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  }
  worker.join();
  CloseHandle(done);
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  return Seconds(end - start);
}

double WorkerSeconds(WorkerTestWindow& window, const std::string& address, std::size_t size) {
  auto state = CreateDownloadState();
  DownloadJob job{window.hwnd(), std::u16string(address.begin(), address.end()), state};
  std::uint32_t result = 99;
  const double seconds = SecondsOnThread([&] { result = DownloadWorker(job); });
  EXPECT_EQ(result, kDownloadWorkerDone);
  EXPECT_TRUE(state->DownloadComplete());
  const std::wstring path = reinterpret_cast<const wchar_t*>(state->PackagePath().c_str());
  WIN32_FILE_ATTRIBUTE_DATA data = {};
  GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data);
  EXPECT_EQ((static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow, size);
  DeleteFileW(path.c_str());
  return seconds;
}

TEST(DownloadBench, DISABLED_WorkerAgainstBareWinInetLoop) {
  const std::size_t size = PackageMiB() * kMiB;
  PackageServer server(size);
  const std::string address = server.Address();
  const std::wstring wide_address(address.begin(), address.end());
  const std::wstring bare_path = BarePath();
  WorkerTestWindow window;

  // Memory first, with a small package, so the peak of the big one shows growth.
  const std::size_t small = 16 * kMiB;
  {
    PackageServer small_server(small);
    WorkerSeconds(window, small_server.Address(), small);
  }
  const Memory after_small = PeakMemory();

  std::vector<double> worker, bare, bare_messages;
  // Alternating which goes first, so neither always finds the disk cache warm.
  const HWND progress = GetDlgItem(window.hwnd(), IDC_PROGRESS);
  const auto run_bare = [&](std::vector<double>& times, HWND progress_control) {
    std::size_t received = 0;
    bool ok = false;
    times.push_back(
        SecondsOnThread([&] { ok = BareWinInetLoop(wide_address, bare_path, &received, progress_control); }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(received, size);
    DeleteFileW(bare_path.c_str());
  };
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 1) run_bare(bare, nullptr);
    worker.push_back(WorkerSeconds(window, address, size));
    if (round % 2 == 0) run_bare(bare, nullptr);
    run_bare(bare_messages, progress);
  }
  const Memory after_big = PeakMemory();

  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double worker_best = *std::min_element(worker.begin(), worker.end());
  const double bare_best = *std::min_element(bare.begin(), bare.end());
  const double worker_median = median(worker);
  const double bare_median = median(bare);
  const double bare_messages_median = median(bare_messages);
  const double mib = static_cast<double>(PackageMiB());
  std::printf("package %.0f MiB, %d rounds\n", mib, kRounds);
  for (int round = 0; round < kRounds; ++round)
    std::printf("round %d: worker %.3f s (%.0f MiB/s), bare loop %.3f s (%.0f MiB/s), bare loop + PBM_SETPOS %.3f s\n",
                round + 1, worker[round], mib / worker[round], bare[round], mib / bare[round], bare_messages[round]);
  std::printf("best: worker %.0f MiB/s, bare loop %.0f MiB/s, ratio %.3f\n", mib / worker_best, mib / bare_best,
              bare_best / worker_best);
  std::printf("median: worker %.0f MiB/s, bare loop %.0f MiB/s, ratio %.3f\n", mib / worker_median, mib / bare_median,
              bare_median / worker_median);
  std::printf("median: bare loop + one PBM_SETPOS per block %.0f MiB/s, worker ratio to it %.3f\n",
              mib / bare_messages_median, bare_messages_median / worker_median);
  std::printf("peak working set: %.1f MiB after 16 MiB, %.1f MiB after %.0f MiB\n", after_small.peak_working_set_mib,
              after_big.peak_working_set_mib, mib);
  std::printf("peak private bytes: %.1f MiB after 16 MiB, %.1f MiB after %.0f MiB\n", after_small.peak_private_mib,
              after_big.peak_private_mib, mib);
  std::fflush(stdout);

  // Hold the server for a native client (bench/download_compare.sh).
  const std::wstring port_file = Env(L"ZANTU_BENCH_PORT_FILE");
  const std::wstring done_file = Env(L"ZANTU_BENCH_DONE_FILE");
  if (!port_file.empty() && !done_file.empty()) {
    ASSERT_TRUE(WriteFileBytes(port_file + L".tmp", address + "\n"));
    ASSERT_TRUE(MoveFileExW((port_file + L".tmp").c_str(), port_file.c_str(), MOVEFILE_REPLACE_EXISTING));
    const ULONGLONG deadline = GetTickCount64() + kHoldLimitMs;
    while (!FileExists(done_file) && GetTickCount64() < deadline) Sleep(50);
  }
}

// Seconds from the server's receipt of the next request to the licence page,
// after `click` has been posted to the wizard; negative on time-out.
double WizardDownloadSeconds(HWND dialog, const PackageServer& server, int click) {
  constexpr double kLimitSeconds = 120;
  const int before = server.requests();
  ClickControl(dialog, click);
  const double start = Now();
  while (Now() - start < kLimitSeconds) {
    if (server.requests() > before && ControlVisible(dialog, IDC_ACCEPT)) return Now() - server.last_request_time();
    Sleep(1);
  }
  return -1;
}

TEST(DownloadBench, DISABLED_WizardDownloadPageAgainstBareWinInetLoop) {
  const std::size_t size = PackageMiB() * kMiB;
  const std::size_t small = 16 * kMiB;
  PackageServer server(small);
  const std::string address = server.Address();
  const std::wstring wide_address(address.begin(), address.end());
  const std::wstring bare_path = BarePath();

  ResetInstallerState();
  const std::wstring copy =
      wizard::StampedInstaller(MakeScratchDir(L"download_bench_wizard"), L"bench", L"DOWNLOAD_LINK=" + wide_address);
  ASSERT_FALSE(copy.empty());
  const PackageSnapshot packages_before;
  ChildProcess wizard_process = ChildProcess::Start(copy);
  const HWND dialog = WaitForWizard(wizard_process.id());
  ASSERT_NE(dialog, nullptr);
  // An installed product (tools/demo.sh) opens the already-installed page,
  // whose Next leads to the language page.
  ASSERT_TRUE(WaitUntil(
      [&] { return ControlVisible(dialog, IDC_LANG_ENGLISH) || ControlVisible(dialog, IDC_ALREADY_INSTALLED); }));
  if (ControlVisible(dialog, IDC_ALREADY_INSTALLED)) ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitUntil([&] { return ControlVisible(dialog, IDC_LANG_ENGLISH); })) << "no language page";

  // Memory first, with a small package, so the peak of the big one shows growth.
  ASSERT_GT(WizardDownloadSeconds(dialog, server, IDC_LANG_ENGLISH), 0) << "the small package did not arrive";
  PROCESS_MEMORY_COUNTERS after_small{};
  after_small.cb = sizeof after_small;
  GetProcessMemoryInfo(wizard_process.handle(), &after_small, sizeof after_small);
  server.set_size(size);

  std::vector<double> in_wizard, bare;
  const auto run_bare = [&] {
    std::size_t received = 0;
    bool ok = false;
    bare.push_back(SecondsOnThread([&] { ok = BareWinInetLoop(wide_address, bare_path, &received); }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(received, size);
    DeleteFileW(bare_path.c_str());
  };
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 1) run_bare();
    in_wizard.push_back(WizardDownloadSeconds(dialog, server, IDC_BACK));
    ASSERT_GT(in_wizard.back(), 0) << "round " << round + 1 << ": the licence page did not come back";
    if (round % 2 == 0) run_bare();
  }
  PROCESS_MEMORY_COUNTERS after_big{};
  after_big.cb = sizeof after_big;
  GetProcessMemoryInfo(wizard_process.handle(), &after_big, sizeof after_big);
  wizard_process.Kill();
  packages_before.DeleteAdded();

  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double mib = static_cast<double>(PackageMiB());
  std::printf("package %.0f MiB, %d rounds, in the wizard on its download page\n", mib, kRounds);
  for (int round = 0; round < kRounds; ++round)
    std::printf("round %d: wizard %.3f s (%.0f MiB/s), bare loop %.3f s (%.0f MiB/s)\n", round + 1, in_wizard[round],
                mib / in_wizard[round], bare[round], mib / bare[round]);
  std::printf("median: wizard %.0f MiB/s, bare loop %.0f MiB/s, ratio %.3f\n", mib / median(in_wizard),
              mib / median(bare), median(bare) / median(in_wizard));
  std::printf("best: wizard %.0f MiB/s, bare loop %.0f MiB/s\n",
              mib / *std::min_element(in_wizard.begin(), in_wizard.end()),
              mib / *std::min_element(bare.begin(), bare.end()));
  std::printf("wizard peak private bytes: %.1f MiB after 16 MiB, %.1f MiB after %.0f MiB\n",
              static_cast<double>(after_small.PeakPagefileUsage) / kMiB,
              static_cast<double>(after_big.PeakPagefileUsage) / kMiB, mib);
}

// A plain, visible top-level window holding a stock progress bar of the
// wizard's bar's size, made and pumped on the thread that makes it: the
// floor that one synchronous PBM_SETPOS per block sets.
class PlainProgressWindow {
 public:
  PlainProgressWindow() {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    window_ = CreateWindowExW(0, L"STATIC", L"Plain progress", WS_POPUP | WS_VISIBLE, 0, 0, 800, 480, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    bar_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD | WS_VISIBLE, 114, 379, 568, 26, window_, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
  ~PlainProgressWindow() { DestroyWindow(window_); }
  PlainProgressWindow(const PlainProgressWindow&) = delete;
  PlainProgressWindow& operator=(const PlainProgressWindow&) = delete;
  HWND bar() const { return bar_; }

 private:
  HWND window_ = nullptr;
  HWND bar_ = nullptr;
};

// Seconds from posting `click` to the wizard until its licence page shows
// again after the download page (the licence page is left at once when
// Back is the click); negative on time-out. Watched from outside without
// sending the wizard a message.
double WizardSecondsToLicencePage(HWND dialog, int click) {
  constexpr double kLimitSeconds = 600;
  const double start = Now();
  ClickControl(dialog, click);
  bool left = !ControlVisible(dialog, IDC_ACCEPT);
  while (Now() - start < kLimitSeconds) {
    const bool shown = ControlVisible(dialog, IDC_ACCEPT);
    if (!shown) left = true;
    if (left && shown) return Now() - start;
    Sleep(1);
  }
  return -1;
}

// The package from a server outside Wine (bench/package_server.py, at
// ZANTU_BENCH_NATIVE_ADDRESS, ZANTU_BENCH_NATIVE_MIB in size), as a user's
// download comes from outside the machine. In each of ZANTU_BENCH_ROUNDS
// rounds, in an order that turns, the real wizard downloads it on its
// download page (from the click to the licence page), the bare loop does,
// and the bare loop does while it sends one synchronous PBM_SETPOS per block
// to a plain progress bar, as the wizard's design asks of the worker.
TEST(DownloadBench, DISABLED_WizardAgainstTheFloorsFromANativeServer) {
  const std::wstring address = Env(L"ZANTU_BENCH_NATIVE_ADDRESS");
  ASSERT_FALSE(address.empty()) << "ZANTU_BENCH_NATIVE_ADDRESS names the native server's package";
  const std::wstring mib_text = Env(L"ZANTU_BENCH_NATIVE_MIB");
  const std::wstring rounds_text = Env(L"ZANTU_BENCH_ROUNDS");
  const double mib = mib_text.empty() ? 1024 : std::stod(mib_text);
  const int rounds = rounds_text.empty() ? 3 : std::stoi(rounds_text);
  const auto size = static_cast<std::size_t>(mib * static_cast<double>(kMiB));
  const std::wstring bare_path = BarePath();

  ResetInstallerState();
  const PackageSnapshot packages_before;
  // A wizard on its language page, stamped with the native server's address:
  // this build's, or another build's (ZANTU_BENCH_OTHER_INSTALLER, main's
  // say) to set beside it in the same rounds.
  struct Wizard {
    ChildProcess process;
    HWND dialog = nullptr;
    int click = IDC_LANG_ENGLISH;  // then Back from the licence page, for a new download
    std::vector<double> seconds;
  };
  const auto open_wizard = [&](const std::wstring& installer, const wchar_t* name, Wizard& w) {
    const std::wstring copy = wizard::StampedInstaller(MakeScratchDir(std::wstring(L"download_bench_") + name), name,
                                                       L"DOWNLOAD_LINK=" + address, installer);
    ASSERT_FALSE(copy.empty());
    w.process = ChildProcess::Start(copy);
    w.dialog = WaitForWizard(w.process.id());
    ASSERT_NE(w.dialog, nullptr);
    ASSERT_TRUE(WaitUntil(
        [&] { return ControlVisible(w.dialog, IDC_LANG_ENGLISH) || ControlVisible(w.dialog, IDC_ALREADY_INSTALLED); }));
    if (ControlVisible(w.dialog, IDC_ALREADY_INSTALLED)) ClickControl(w.dialog, IDC_NEXT);
    ASSERT_TRUE(WaitUntil([&] { return ControlVisible(w.dialog, IDC_LANG_ENGLISH); })) << "no language page";
  };
  std::vector<Wizard> wizards(1);
  open_wizard(InstallerPath(), L"this", wizards[0]);
  if (const std::wstring other = Env(L"ZANTU_BENCH_OTHER_INSTALLER"); !other.empty()) {
    wizards.emplace_back();
    open_wizard(other, L"other", wizards[1]);
  }

  PlainProgressWindow plain;
  std::vector<double> bare, bare_messages;
  const auto run_bare = [&](std::vector<double>& times, HWND bar) {
    std::size_t received = 0;
    bool ok = false;
    if (bar) SendMessageW(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(size));
    times.push_back(SecondsOnThread([&] { ok = BareWinInetLoop(address, bare_path, &received, bar); }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(received, size);
    DeleteFileW(bare_path.c_str());
  };
  const int sides = 2 + static_cast<int>(wizards.size());
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < sides; ++i) {
      const int side = (round + i) % sides;
      if (side == 0) {
        run_bare(bare, nullptr);
      } else if (side == 1) {
        run_bare(bare_messages, plain.bar());
      } else {
        Wizard& w = wizards[static_cast<std::size_t>(side - 2)];
        w.seconds.push_back(WizardSecondsToLicencePage(w.dialog, w.click));
        ASSERT_GT(w.seconds.back(), 0) << "round " << round + 1 << ": the licence page did not come";
        w.click = IDC_BACK;
      }
    }
  }
  for (Wizard& w : wizards) w.process.Kill();
  packages_before.DeleteAdded();
  const std::vector<double>& in_wizard = wizards[0].seconds;

  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double wizard_rate = mib / median(in_wizard);
  const double bare_rate = mib / median(bare);
  const double messages_rate = mib / median(bare_messages);
  std::printf("package %.0f MiB from a native server, %d rounds, interleaved\n", mib, rounds);
  for (int round = 0; round < rounds; ++round)
    std::printf("round %d: wizard %.0f MiB/s, bare loop %.0f MiB/s, bare loop + PBM_SETPOS %.0f MiB/s\n", round + 1,
                mib / in_wizard[round], mib / bare[round], mib / bare_messages[round]);
  std::printf(
      "headline: the wizard %.0f MiB/s is %.2f of the bare loop (%.0f MiB/s) and %.2f of the bare loop with one "
      "synchronous PBM_SETPOS per block to a plain progress bar (%.0f MiB/s), medians\n",
      wizard_rate, wizard_rate / bare_rate, bare_rate, wizard_rate / messages_rate, messages_rate);
  if (wizards.size() > 1) {
    const double other_rate = mib / median(wizards[1].seconds);
    std::printf("the other installer: %.0f MiB/s, %.2f of the bare loop and %.2f of the bare loop with PBM_SETPOS\n",
                other_rate, other_rate / bare_rate, other_rate / messages_rate);
  }
}

}  // namespace
}  // namespace zantu::systest
