#pragma once
// The order of the finishing steps, as data the dialog walks: the finish
// step (Next on the contact page, shown as "Finish") and the Skip path (the
// cancel path taken on the contact page). Both end the dialog with 0 after
// their last step.
#include <array>
#include <span>
#include <string_view>

#include "wizard/page_sequence.h"

namespace zantu {

enum class FinishStep {
  kSendReport,            // the installation report (CoInitialize, SendStatisticUserByProductIdWid)
  kApplyDesktopShortcut,  // ApplyDesktopShortcutOption
  kApplyMonitoring,       // ApplyMonitoringOption
  kFinalize,              // FinalizeInstallation
};

inline constexpr std::array<FinishStep, 4> kFinishWithReport = {
    FinishStep::kSendReport, FinishStep::kApplyDesktopShortcut, FinishStep::kApplyMonitoring, FinishStep::kFinalize};
inline constexpr std::array<FinishStep, 3> kFinishWithoutReport = {FinishStep::kApplyDesktopShortcut,
                                                                   FinishStep::kApplyMonitoring, FinishStep::kFinalize};

// The report is sent when the name or the e-mail is not empty. Neither is
// validated.
constexpr bool ReportWanted(std::u16string_view name, std::u16string_view email) {
  return !name.empty() || !email.empty();
}

// The steps of the finish step for the texts of the name and e-mail edits.
constexpr std::span<const FinishStep> FinishSteps(std::u16string_view name, std::u16string_view email) {
  if (ReportWanted(name, email)) return kFinishWithReport;
  return kFinishWithoutReport;
}

// The cancel path finishes the installation (without a report) only when it
// is taken on the contact page: that is Skip, or a confirmed system close there.
constexpr bool CancelRunsFinish(int page) { return page == kContactPage; }
constexpr std::span<const FinishStep> SkipSteps() { return kFinishWithoutReport; }

static_assert(kFinishWithReport.size() == kFinishWithoutReport.size() + 1);
static_assert(kFinishWithReport.back() == FinishStep::kFinalize &&
              kFinishWithoutReport.back() == FinishStep::kFinalize);

}  // namespace zantu
