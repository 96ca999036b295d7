#pragma once
// FinalizeInstallation: the last step of the finish and of the Skip path. It
// stores the settings once more, opens the thank-you page and starts the
// installed product.
#include <cstdint>
#include <string>
#include <vector>

#include "config/distribution_block.h"
#include "finish/finish_language_port.h"
#include "platform/registry_port.h"

namespace zantu {

// The wait between starting the product and reading the window handle it
// stores.
inline constexpr std::uint32_t kProductStartWaitMs = 3000;

// What the finish needs from Windows.
class FinishPort {
 public:
  // ReadDistributionBlock of the installer's own file, into a fresh list.
  virtual std::vector<std::u16string> ReadDistributionBlock() = 0;
  // ShellExecuteW with no window, "open", the address or file, no parameters,
  // no working folder, SW_SHOWNORMAL. The outcome is not examined.
  virtual void ShellOpen(const std::u16string& target) = 0;
  virtual bool FileExists(const std::u16string& path) = 0;
  virtual void Wait(std::uint32_t milliseconds) = 0;
  // SetWindowPos(window, HWND_TOPMOST, keeping position and size).
  virtual void MakeTopmost(std::uint32_t window) = 0;

 protected:
  ~FinishPort() = default;
};

// In order: the distribution block read and applied again (into fields, as at
// initialisation); the current language stored as "Language"; folder stored
// as "installfolder"; the thank-you page (the stored THANKYOU_LINK when it is
// a link, else the built-in address, with the language code added) opened;
// then LaunchInstalledProduct.
void FinalizeInstallation(RegistryPort& registry, FinishLanguagePort& language, FinishPort& port,
                          const std::u16string& folder, DistributionFields& fields);

// Reads "installfolder"; when it can be read and folder + "\ZANTU PC
// Cleaner.exe" exists, opens that file, waits 3,000 ms, reads "hwnd" from
// ProductSettingsKey opened for querying values and, when it was read, makes
// that window topmost. A missing value or executable: nothing started, no
// wait.
void LaunchInstalledProduct(RegistryPort& registry, FinishPort& port);

}  // namespace zantu
