// What the installation report costs the wizard's thread: the time from
// Finish to the end of the dialog with a report to the loopback service
// (answered at once with an empty response element), against the same run
// with empty contact fields and so no report, both less the fixed 3,000 ms
// wait after the product's start. Rounds alternate which goes first.
// Disabled by default; run with
//   finish_report_bench_test.exe --gtest_also_run_disabled_tests
// bench/finish_report_cost.sh runs it. ZANTU_BENCH_ROUNDS sets the rounds
// (default 5; each round is two real installations).
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "config/build_settings.h"
#include "finish_session.h"
#include "platform/utf16.h"

namespace zantu::systest::finish {
namespace {

constexpr double kProductStartWaitMs = 3000;
constexpr int kDefaultRounds = 5;

int Rounds() {
  wchar_t buffer[16] = {};
  const DWORD n = GetEnvironmentVariableW(L"ZANTU_BENCH_ROUNDS", buffer, 16);
  return n > 0 && n < 16 ? std::max(1, _wtoi(buffer)) : kDefaultRounds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct FinishTimes {
  double to_dialog_end_ms = 0;   // Finish to the dialog window gone
  double to_process_end_ms = 0;  // Finish to the installer's process gone
};

class FinishReportBench : public FinishTest {
 protected:
  // One installation up to the contact page, then Finish, timed. The
  // dialog's end is watched in a tight loop: its window is destroyed as the
  // modal loop ends.
  bool TimedFinish(bool with_report, FinishTimes* times) {
    ResetRun();
    HWND dialog = StartToContactPage(kDemoPackage, IDC_LANG_ENGLISH);
    if (!dialog) return false;
    if (with_report) TypeContact(dialog, L"Ann Example", L"ann@example.com");
    const std::size_t reports_before = server_.ReportRequests().size();
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    ClickControl(dialog, IDC_NEXT);
    const auto deadline = start + std::chrono::milliseconds(kDefaultTimeoutMs);
    while (IsWindow(dialog) && Clock::now() < deadline) Sleep(1);
    const auto dialog_end = Clock::now();
    if (!wizard_.WaitForExit(kDefaultTimeoutMs)) return false;
    const auto process_end = Clock::now();
    times->to_dialog_end_ms = std::chrono::duration<double, std::milli>(dialog_end - start).count();
    times->to_process_end_ms = std::chrono::duration<double, std::milli>(process_end - start).count();
    const std::size_t reports = server_.ReportRequests().size() - reports_before;
    EXPECT_EQ(reports, with_report ? 1u : 0u);
    EXPECT_NE(StandInWindow(), nullptr) << "the product did not start";
    return reports == (with_report ? 1u : 0u);
  }
};

TEST_F(FinishReportBench, DISABLED_ReportCostOnTheDialogThread) {
  server_.SetServiceAnswer(
      HttpResponse(200, "OK",
                   "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                   "<SendStatisticUserByProductIdWidResponse xmlns=\"" +
                       Utf16ToUtf8(settings::kServiceNamespace) + "\"/></soap:Body></soap:Envelope>",
                   "text/xml; charset=utf-8"));
  const int rounds = Rounds();
  std::vector<double> report_dialog, report_process, plain_dialog, plain_process;
  for (int round = 0; round < rounds; ++round) {
    for (const bool with_report : round % 2 ? std::vector<bool>{false, true} : std::vector<bool>{true, false}) {
      FinishTimes times;
      ASSERT_TRUE(TimedFinish(with_report, &times)) << "round " << round + 1;
      (with_report ? report_dialog : plain_dialog).push_back(times.to_dialog_end_ms - kProductStartWaitMs);
      (with_report ? report_process : plain_process).push_back(times.to_process_end_ms - kProductStartWaitMs);
    }
    std::printf(
        "round %d: Finish to dialog end less 3000 ms: report %.1f ms, no report %.1f ms; to process end: "
        "report %.1f ms, no report %.1f ms\n",
        round + 1, report_dialog.back(), plain_dialog.back(), report_process.back(), plain_process.back());
  }
  const double report = Median(report_dialog);
  const double plain = Median(plain_dialog);
  std::printf("median of %d rounds, Finish to dialog end less 3000 ms: report %.1f ms, no report %.1f ms\n", rounds,
              report, plain);
  std::printf("median to process end less 3000 ms: report %.1f ms, no report %.1f ms\n", Median(report_process),
              Median(plain_process));
  std::printf("report cost on the dialog thread: %.1f ms (median difference)\n", report - plain);
  std::fflush(stdout);
}

}  // namespace
}  // namespace zantu::systest::finish
