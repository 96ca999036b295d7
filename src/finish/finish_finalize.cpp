/*
 * Finishes the installation by storing settings first and only then opening the web page and
 * starting the product. The distribution fields carry the thank-you link from the first step to
 * the page. Failures along the way do not stop the later steps, and the product launch gives up
 * quietly when its folder or executable is unusable.
 */
#include "finish/finish_finalize.h"

#include "config/build_settings.h"
#include "config/product_settings.h"
#include "finish/finish_paths.h"
#include "finish/thank_you_address.h"
#include "finish/web_address.h"
#include "platform/folder_path.h"

namespace zantu {

namespace {
// The fallback must itself be one, with room for the language.
constexpr std::u16string_view kDefaultThankYou = settings::kDefaultThankYouAddress;
static_assert(IsOpenableWebAddress(kDefaultThankYou) && kDefaultThankYou.size() + 9 <= kMostWebAddressChars,
              "DefaultThankYouAddress must be an absolute http, https or ftp address");
}  // namespace

void FinalizeInstallation(RegistryPort& registry, FinishLanguagePort& language, LaunchPort& port,
                          const std::vector<std::u16string>& entries, const std::u16string& folder,
                          DistributionFields& fields) {
  // Has to come before the page is opened, because it updates the fields from which the thank-you
  // link is read below.
  ApplyDistributionBlock(entries, registry, fields);
  language.SaveCurrentLanguage();
  (void)SaveInstallFolder(registry, folder);  // a failed write is traced by WinRegistry
  OpenThankYouPage(port, fields.thank_you_link, language.LanguageCode());
  LaunchInstalledProduct(registry, port, folder);
}

void OpenThankYouPage(LaunchPort& port, const std::optional<std::u16string>& link, std::u16string_view language_code) {
  std::u16string address = ThankYouAddress(link, kDefaultThankYou, language_code);
  // The replacement is not parsed again: its form and length were already checked when the program
  // was built.
  if (!port.ParsesAsWebAddress(address)) address = AddLanguageParameter(kDefaultThankYou, language_code);
  port.OpenAddress(address);
}

void LaunchInstalledProduct(RegistryPort& registry, LaunchPort& port, const std::u16string& folder) {
  // A relative path would be resolved against the process's current folder, so nothing is started
  // from one.
  if (!IsAbsolutePath(folder)) return;
  const std::u16string executable = ProductExecutablePath(folder);
  if (!port.FileExists(executable)) return;
  port.StartProgram(executable, folder);
  // Gives the new process time to store its window handle. If the value is still absent
  // afterwards, the product keeps running and its window is simply not raised.
  port.Wait(kProductStartWaitMs);
  ScopedRegKey key(registry);
  if (registry.OpenKey(kCurrentUser, product_settings::kKeyPath, RegAccess::kQueryValue, key.receive()) !=
      reg_status::kSuccess)
    return;
  std::uint32_t window = 0;
  if (ReadProductHwnd(registry, key.get(), &window)) port.MakeTopmost(window);
}

}  // namespace zantu
