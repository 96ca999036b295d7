#include "finish/finish_runner.h"

#include "finish/finish_monitoring.h"

namespace zantu {

void RunFinishSteps(std::span<const FinishStep> steps, const FinishChoices& choices, FinishPorts& ports,
                    DistributionFields& fields) {
  for (const FinishStep step : steps) {
    switch (step) {
      case FinishStep::kSendReport:
        ports.report.Send(
            {choices.name, choices.email, fields.country_code, ports.language.LanguageCode(), fields.wid});
        break;
      case FinishStep::kApplyDesktopShortcut:
        ApplyDesktopShortcutOption(choices.desktop_shortcut, choices.folder, ports.desktop);
        break;
      case FinishStep::kApplyMonitoring:
        ApplyMonitoringOption(ports.registry, choices.monitoring, choices.folder);
        break;
      case FinishStep::kFinalize:
        FinalizeInstallation(ports.registry, ports.language, ports.windows, choices.folder, fields);
        break;
    }
  }
}

void RunFinish(const FinishChoices& choices, FinishPorts& ports, DistributionFields& fields) {
  RunFinishSteps(FinishSteps(choices.name, choices.email), choices, ports, fields);
}

void RunSkip(const FinishChoices& choices, FinishPorts& ports, DistributionFields& fields) {
  RunFinishSteps(SkipSteps(), choices, ports, fields);
}

}  // namespace zantu
