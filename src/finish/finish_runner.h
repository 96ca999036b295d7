#pragma once
// The finish as one call: the steps of the finish step or of Skip, in their
// order, over the ports they need.
#include <span>
#include <string>
#include <vector>

#include "config/distribution_block.h"
#include "finish/finish_desktop_link.h"
#include "finish/finish_finalize.h"
#include "finish/finish_language_port.h"
#include "finish/finish_sequence.h"
#include "finish/report_port.h"
#include "platform/registry_port.h"

namespace zantu {

// What the user left on the wizard's pages, read when the finish begins.
struct FinishChoices {
  std::u16string name;    // the contact page's name edit
  std::u16string email;   // the contact page's e-mail edit
  std::u16string folder;  // the destination folder this run installed into
  bool desktop_shortcut = false;
  bool monitoring = false;
};

// Everything the steps reach; none is owned.
struct FinishPorts {
  RegistryPort& registry;
  FinishLanguagePort& language;
  ReportPort& report;
  DesktopLinkPort& desktop;
  LaunchPort& launch;
};

// The distribution block as the wizard read it at its start, and what the
// dialog took from it.
struct KeptDistribution {
  const std::vector<std::u16string>& entries;
  DistributionFields& fields;
};

// Runs `steps` in order:
// - kSendReport sends the name, the e-mail, the fields' country code and WID
//   and the language code (the fields as they are before kFinalize applies
//   the block again);
// - kApplyDesktopShortcut and kApplyMonitoring apply the two options for the
//   folder;
// - kFinalize is FinalizeInstallation with the kept entries, which updates
//   the fields.
void RunFinishSteps(std::span<const FinishStep> steps, const FinishChoices& choices, FinishPorts& ports,
                    KeptDistribution distribution);

// The finish step (Finish on the contact page): the report only when the name
// or the e-mail is not empty, then the rest.
void RunFinish(const FinishChoices& choices, FinishPorts& ports, KeptDistribution distribution);

// Skip: the finish without the report, whatever the edits hold.
void RunSkip(const FinishChoices& choices, FinishPorts& ports, KeptDistribution distribution);

}  // namespace zantu
