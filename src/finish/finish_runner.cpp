/*
 * Walks a list of finish steps and hands each one the ports and choices it needs. Finish and Skip
 * share this loop and differ only in the list they pass, so a change to a step affects both.
 */
#include "finish/finish_runner.h"

#include "finish/finish_monitoring.h"

namespace zantu {

void RunFinishSteps(std::span<const FinishStep> steps, const FinishChoices& choices, FinishPorts& ports,
                    KeptDistribution distribution) {
  // A reference to the caller's fields, so what the final step changes is still there after the
  // run.
  DistributionFields& fields = distribution.fields;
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
        FinalizeInstallation(ports.registry, ports.language, ports.launch, distribution.entries, choices.folder,
                             fields);
        break;
    }
  }
}

void RunFinish(const FinishChoices& choices, FinishPorts& ports, KeptDistribution distribution) {
  // The span refers to a constant array, so it stays valid for the whole run. A name with an empty
  // e-mail gives four steps; both empty give three.
  RunFinishSteps(FinishSteps(choices.name, choices.email), choices, ports, distribution);
}

void RunSkip(const FinishChoices& choices, FinishPorts& ports, KeptDistribution distribution) {
  RunFinishSteps(SkipSteps(), choices, ports, distribution);
}

}  // namespace zantu
