#pragma once
// The "Add Monitoring and reminder services" option: the product's start-up
// entry and the "Baloon" flag.
#include <string_view>

#include "platform/registry_port.h"

namespace zantu {

// Checked: HKCU\...\RunOnce is opened for reading and writing, or created
// when that fails, and "ZANTU PC Cleaner Windows service" is written as
// REG_SZ with MonitoringCommandLine(folder) (byte count with the NUL).
// Unchecked: the key is opened the same way (never created) and the value
// deleted; a missing key or value is no error.
// Then "Baloon" = 1 (checked) or 0 is written into ProductSettingsKey only if
// that key opens with full access; it is not created here.
void ApplyMonitoringOption(RegistryPort& registry, bool checked, std::u16string_view folder);

}  // namespace zantu
