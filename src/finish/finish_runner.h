#pragma once
// The finish as one call: the steps of the finish step or of Skip, in their
// order, over the ports they need.
#include <span>
#include <string>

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
  std::u16string folder;  // the destination folder as typed
  bool desktop_shortcut = false;
  bool monitoring = false;
};

// Everything the steps reach; none is owned.
struct FinishPorts {
  RegistryPort& registry;
  FinishLanguagePort& language;
  ReportPort& report;
  DesktopLinkPort& desktop;
  FinishPort& windows;
};

// Runs `steps` in order:
// - kSendReport sends the name, the e-mail, fields' country code and WID and
//   the language code (the fields as they are before kFinalize reads the
//   distribution block again);
// - kApplyDesktopShortcut and kApplyMonitoring apply the two options for the
//   folder;
// - kFinalize is FinalizeInstallation, which updates `fields`.
void RunFinishSteps(std::span<const FinishStep> steps, const FinishChoices& choices, FinishPorts& ports,
                    DistributionFields& fields);

// The finish step (Finish on the contact page): the report only when the name
// or the e-mail is not empty, then the rest.
void RunFinish(const FinishChoices& choices, FinishPorts& ports, DistributionFields& fields);

// Skip: the finish without the report, whatever the edits hold.
void RunSkip(const FinishChoices& choices, FinishPorts& ports, DistributionFields& fields);

}  // namespace zantu
