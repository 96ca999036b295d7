/*
 * Stores the tray icon and update check choices as 1 or 0 under the product's settings key,
 * through one helper that takes the value's name.
 */
#include "finish/option_settings.h"

#include <cstdint>
#include <string>

#include "config/product_settings.h"

namespace zantu {

namespace {
void WriteExistingFlag(RegistryPort& registry, const std::u16string& name, bool checked) {
  ScopedRegKey key(registry);
  // Without an existing settings key the choice is dropped, as this path does not create one.
  if (!OpenProductKeyExisting(registry, key)) return;
  (void)WriteDwordValue(registry, key.get(), name, checked ? 1u : 0u);  // traced by WinRegistry
}
}  // namespace

void ApplyTrayIconOption(RegistryPort& registry, bool checked) {
  WriteExistingFlag(registry, product_settings::kTray, checked);
}

void ApplyUpdateCheckOption(RegistryPort& registry, bool checked) {
  WriteExistingFlag(registry, product_settings::kUpdateAutoCheck, checked);
}

}  // namespace zantu
