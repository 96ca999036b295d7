// An exception thrown inside a window procedure ends in the fatal report at
// our own boundary (the dialog procedure, the subclass procedure): the report
// names it, and the process ends with exit code 3.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "support/dialog_driver.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/wait.h"

namespace zantu::systest {
namespace {

constexpr wchar_t kHostTitle[] = L"Throwing window";
constexpr wchar_t kReportCaption[] = L"ZANTU PC Cleaner Setup";
constexpr int kHostControlId = 100;
constexpr UINT kThrowMessage = WM_APP + 1;
constexpr DWORD kFatalExitCode = 3;

struct BoundaryCase {
  const char* name;
  bool to_control;  // post to the subclassed control, else to the dialog
  const wchar_t* report_line;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class FatalBoundaryTest : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(FatalBoundaryTest, ReportsTheExceptionAndEndsWithCode3) {
  const BoundaryCase& c = GetParam();
  const std::wstring marker =
      MakeScratchDir(L"FatalBoundary" + std::wstring(c.name, c.name + strlen(c.name))) + L"\\unwound";
  ChildProcess host = ChildProcess::Start(FixturePath(L"throwing_window_host.exe"), L"\"" + marker + L"\"");
  ASSERT_TRUE(host.started());
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = FindProcessWindow(host.id(), kHostTitle)) != nullptr; }))
      << "the host's dialog did not appear";
  HWND target = c.to_control ? GetDlgItem(dialog, kHostControlId) : dialog;
  ASSERT_NE(target, nullptr);
  ASSERT_TRUE(PostMessageW(target, kThrowMessage, 0, 0));

  const HWND report = WaitForDialog(host.id(), kReportCaption);
  ASSERT_NE(report, nullptr) << "no fatal report";
  const std::wstring text = MessageBoxText(report);
  EXPECT_EQ(text, std::wstring(L"ZANTU PC Cleaner Setup stopped because of an internal error.\r\n") + c.report_line);
  // Caught at our boundary: the handler's frames were unwound before the report.
  EXPECT_TRUE(FileExists(marker)) << "the exception was not caught inside the window procedure";
  AnswerMessageBox(report, IDOK);

  DWORD code = 0;
  ASSERT_TRUE(host.WaitForExit(kDefaultTimeoutMs, &code)) << "the host did not end after the report";
  EXPECT_EQ(code, kFatalExitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, FatalBoundaryTest,
    ::testing::Values(BoundaryCase{"DialogProcedure", false, L"AException 41 in ThrowingDialog::HandleMessage"},
                      BoundaryCase{"SubclassProcedure", true, L"AList_Exception 0 in the language list"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantu::systest
