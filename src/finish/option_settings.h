#pragma once
// The two options of page 5 that are only registry values for the product:
// the tray icon and the automatic update check.
#include "platform/registry_port.h"

namespace zantu {

// Writes "Tray" = 1 when checked, else 0, into an existing ProductSettingsKey
// opened with full access. Nothing is written (and nothing created) when the
// key cannot be opened.
void ApplyTrayIconOption(RegistryPort& registry, bool checked);

// The same for "update_auto_check".
void ApplyUpdateCheckOption(RegistryPort& registry, bool checked);

}  // namespace zantu
