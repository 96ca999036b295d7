#include "finish/finish_monitoring.h"

#include <string>

#include "config/product_settings.h"
#include "finish/finish_paths.h"

namespace zantu {

// A value not written or not deleted is traced by WinRegistry; the option has
// nothing else to do about it.
void ApplyMonitoringOption(RegistryPort& registry, bool checked, std::u16string_view folder) {
  {
    ScopedRegKey run_once(registry);
    const bool opened = registry.OpenKey(kCurrentUser, system_keys::kRunOncePath, RegAccess::kReadWrite,
                                         run_once.receive()) == reg_status::kSuccess;
    if (checked) {
      if (opened || registry.CreateKey(kCurrentUser, system_keys::kRunOncePath, RegAccess::kReadWrite,
                                       run_once.receive()) == reg_status::kSuccess)
        (void)WriteStringValue(registry, run_once.get(), system_keys::kRunOnceValue, MonitoringCommandLine(folder));
    } else if (opened) {
      (void)registry.DeleteValue(run_once.get(), system_keys::kRunOnceValue);
    }
  }
  ScopedRegKey settings(registry);
  if (OpenProductKeyExisting(registry, settings))
    (void)WriteDwordValue(registry, settings.get(), product_settings::kBaloon, checked ? 1u : 0u);
}

}  // namespace zantu
