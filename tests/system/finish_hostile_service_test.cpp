// The finish against a statistics service that holds the connection, trickles
// or floods its answer, or resets: with the report's deadline shortened for
// the test (the same code, a shorter bound), the wizard ends within the
// deadline plus the finish's own steps, answers another process's messages
// while the report is pending, keeps its working set near where it was
// before Finish, and finishes exactly as after a good answer. Two quick
// clicks on Finish finish once.
#include "finish_session.h"

#include <cstdio>

#include "config/build_settings.h"
#include "config/network_bounds.h"
#include "platform/utf16.h"
#include "support/working_set.h"

namespace zantu::systest::finish {
namespace {

constexpr DWORD kReportDeadlineMs = 2000;
// The finish's own steps after the report: the 3 s pause after the product's
// start, the thank-you page, the process's end; measured at about 5 s in all.
constexpr ULONGLONG kFinishStepsMs = 7000;
constexpr SIZE_T kMostWorkingSetGrowth = 32u << 20;
constexpr DWORD kProbeTimeoutMs = 1000;
constexpr char kXmlType[] = "text/xml; charset=utf-8";

std::string EmptyResponseAnswer() {
  return HttpResponse(200, "OK",
                      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                      "<SendStatisticUserByProductIdWidResponse xmlns=\"" +
                          Utf16ToUtf8(settings::kServiceNamespace) + "\"/></soap:Body></soap:Envelope>",
                      kXmlType);
}

class FinishHostileTest : public FinishTest {
 protected:
  void SetUp() override {
    FinishTest::SetUp();
    if (HasFatalFailure()) return;
    const std::wstring deadline = std::to_wstring(kReportDeadlineMs);
    SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(kShortenReportDeadlineVariable), deadline.c_str());
    server_.SetServiceAnswer(EmptyResponseAnswer());
  }
  void TearDown() override {
    SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(kShortenReportDeadlineVariable), nullptr);
    FinishTest::TearDown();
  }
  FinishOutcome ExpectedFinish() const { return Expected(1, std::string(kDefaultThankYou) + "?lang=en"); }
};

struct HostileCase {
  Hostility hostility;
  bool stays_pending;  // the report is still waiting long after the request arrived
};

class FinishHostileServiceTest : public FinishHostileTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(FinishHostileServiceTest, EndsInTimeAnsweringAndWithinMemory) {
  const HostileCase& c = GetParam();
  server_.SetServiceHostility(c.hostility);
  HWND dialog = StartToContactPage(kDemoPackage, IDC_LANG_ENGLISH);
  ASSERT_NE(dialog, nullptr);
  TypeContact(dialog, L"Ann", L"ann@example.com");
  const SIZE_T before = WorkingSetOf(wizard_.handle());
  ASSERT_NE(before, 0u) << "the wizard's working set cannot be read";
  WorkingSetWatch watch(wizard_.handle());
  Finish(dialog);

  ASSERT_TRUE(WaitUntil([&] { return !server_.ReportRequests().empty(); })) << "no report arrived";
  if (c.stays_pending) {
    // Another process asks the dialog for its title while the report waits.
    wchar_t title[64] = {};
    DWORD_PTR copied = 0;
    const ULONGLONG asked = GetTickCount64();
    EXPECT_NE(SendMessageTimeoutW(dialog, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(title), SMTO_NORMAL, kProbeTimeoutMs,
                                  &copied),
              0)
        << "the dialog did not answer within " << kProbeTimeoutMs << " ms";
    EXPECT_STREQ(title, kWizardTitle);
    EXPECT_LT(GetTickCount64() - asked, ULONGLONG{kReportDeadlineMs}) << "the probe was answered only after the report";
  }

  const FinishOutcome outcome = WaitForOutcome();
  EXPECT_EQ(outcome, ExpectedFinish());
  if (outcome.exit_code != STILL_ACTIVE) {
    EXPECT_LE(FinishMilliseconds(), kReportDeadlineMs + kFinishStepsMs);
  }
  const SIZE_T largest = watch.Stop();
  std::printf("finish to exit %llu ms; working set before Finish %zu bytes, largest after %zu bytes\n",
              outcome.exit_code != STILL_ACTIVE ? FinishMilliseconds() : 0ull, static_cast<std::size_t>(before),
              static_cast<std::size_t>(largest));
  EXPECT_LE(largest, before + kMostWorkingSetGrowth) << "before Finish " << before << " bytes, largest " << largest;
  EXPECT_EQ(server_.ReportRequests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Services, FinishHostileServiceTest,
    ::testing::Values(HostileCase{Hostility::kHoldOpen, true}, HostileCase{Hostility::kTrickleHeaders, true},
                      HostileCase{Hostility::kTrickleBody, true}, HostileCase{Hostility::kHugeFault, false},
                      HostileCase{Hostility::kReset, false}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(HostilityName(info.param.hostility)); });

// The second click arrives while the first one's report is still pending.
TEST_F(FinishHostileTest, TwoQuickClicksOnFinishFinishOnce) {
  server_.SetServiceHostility(Hostility::kHoldOpen);
  HWND dialog = StartToContactPage(kDemoPackage, IDC_LANG_ENGLISH);
  ASSERT_NE(dialog, nullptr);
  TypeContact(dialog, L"Ann", L"ann@example.com");
  Finish(dialog);
  ClickControl(dialog, IDC_NEXT);
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  PostSystemClose(dialog);
  EXPECT_EQ(WaitForOutcome(), ExpectedFinish());
  EXPECT_EQ(server_.ReportRequests().size(), 1u);
}

}  // namespace
}  // namespace zantu::systest::finish
