#pragma once
// The order of the finishing steps, as data the runner walks: the finish
// step (Next on the contact page, shown as "Finish") and the Skip path (the
// cancel path taken on the contact page). The dialog ends with 0 after the
// last step of either.
#include <array>
#include <span>
#include <string_view>

#include "stats/report_wanted.h"

namespace zantu {

enum class FinishStep {
  kSendReport,            // the installation report (ReportPort)
  kApplyDesktopShortcut,  // ApplyDesktopShortcutOption
  kApplyMonitoring,       // ApplyMonitoringOption
  kFinalize,              // FinalizeInstallation
};

inline constexpr std::array<FinishStep, 4> kFinishWithReport = {
    FinishStep::kSendReport, FinishStep::kApplyDesktopShortcut, FinishStep::kApplyMonitoring, FinishStep::kFinalize};
inline constexpr std::array<FinishStep, 3> kFinishWithoutReport = {FinishStep::kApplyDesktopShortcut,
                                                                   FinishStep::kApplyMonitoring, FinishStep::kFinalize};

// The steps of the finish step for the texts of the name and e-mail edits:
// with the report when ReportWanted.
constexpr std::span<const FinishStep> FinishSteps(std::u16string_view name, std::u16string_view email) {
  if (ReportWanted(name, email)) return kFinishWithReport;
  return kFinishWithoutReport;
}

// The steps of Skip: the cancel path taken on the contact page finishes the
// installation without the report.
constexpr std::span<const FinishStep> SkipSteps() { return kFinishWithoutReport; }

static_assert(kFinishWithReport.size() == kFinishWithoutReport.size() + 1);
static_assert(kFinishWithReport.back() == FinishStep::kFinalize &&
              kFinishWithoutReport.back() == FinishStep::kFinalize);

}  // namespace zantu
