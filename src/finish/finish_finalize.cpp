#include "finish/finish_finalize.h"

#include <optional>

#include "config/build_settings.h"
#include "config/product_settings.h"
#include "finish/finish_paths.h"
#include "finish/thank_you_address.h"

namespace zantu {

namespace {
std::optional<std::u16string> StoredThankYouLink(RegistryPort& registry) {
  std::u16string text;
  std::uint32_t type = reg_type::kNone;
  if (!ReadProductString(registry, product_settings::kThankYouLink, &text, &type)) return std::nullopt;
  return text;
}
}  // namespace

void FinalizeInstallation(RegistryPort& registry, FinishLanguagePort& language, FinishPort& port,
                          const std::u16string& folder, DistributionFields& fields) {
  ApplyDistributionBlock(port.ReadDistributionBlock(), registry, fields);
  language.SaveCurrentLanguage();
  (void)SaveInstallFolder(registry, folder);
  port.ShellOpen(
      ThankYouAddress(StoredThankYouLink(registry), settings::kDefaultThankYouAddress, language.LanguageCode()));
  LaunchInstalledProduct(registry, port);
}

void LaunchInstalledProduct(RegistryPort& registry, FinishPort& port) {
  std::u16string folder;
  std::uint32_t type = reg_type::kNone;
  if (!ReadProductString(registry, product_settings::kInstallFolder, &folder, &type)) return;
  const std::u16string executable = ProductExecutablePath(folder);
  if (!port.FileExists(executable)) return;
  port.ShellOpen(executable);
  port.Wait(kProductStartWaitMs);
  ScopedRegKey key(registry);
  if (registry.OpenKey(kCurrentUser, product_settings::kKeyPath, RegAccess::kQueryValue, key.receive()) !=
      reg_status::kSuccess)
    return;
  std::uint32_t window = 0;
  if (ReadProductHwnd(registry, key.get(), &window)) port.MakeTopmost(window);
}

}  // namespace zantu
