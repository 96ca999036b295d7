#pragma once
// FinalizeInstallation: the last step of the finish and of the Skip path. It
// stores the settings once more, opens the thank-you page and starts the
// installed product.
//
// The installer runs elevated, so what it opens and starts comes from what it
// decided itself in this run, never from a value read back from the user's
// registry: the block's entries read at start, the folder this run installed
// into, and the thank-you link those entries gave.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/distribution_block.h"
#include "finish/finish_language_port.h"
#include "platform/registry_port.h"

namespace zantu {

// The wait between starting the product and reading the window handle it
// stores.
inline constexpr std::uint32_t kProductStartWaitMs = 3000;

// What opening the thank-you page and starting the installed product need
// from Windows.
class LaunchPort {
 public:
  // ShellExecuteW with no window, "open", the address, no parameters, no
  // working folder, SW_SHOWNORMAL. The outcome is not examined (the Windows
  // adapter traces a failure).
  virtual void OpenAddress(const std::u16string& address) = 0;
  // True when Windows' own parser (InternetCrackUrlW) takes the address for an
  // absolute http, https or ftp address with a host.
  virtual bool ParsesAsWebAddress(const std::u16string& address) = 0;
  // The shell's "open" of the program, without parameters, with `folder` as
  // its working folder, SW_SHOWNORMAL. The outcome is not examined (the
  // Windows adapter traces a failure).
  virtual void StartProgram(const std::u16string& program, const std::u16string& folder) = 0;
  virtual bool FileExists(const std::u16string& path) = 0;
  virtual void Wait(std::uint32_t milliseconds) = 0;
  // SetWindowPos(window, HWND_TOPMOST, keeping position and size).
  virtual void MakeTopmost(std::uint32_t window) = 0;

 protected:
  ~LaunchPort() = default;
};

// In order: the distribution block's entries (read at start) applied again,
// into the registry and `fields`; the current language stored as "Language";
// `folder` stored as "installfolder"; the thank-you page opened
// (OpenThankYouPage with the block's link); then LaunchInstalledProduct from
// `folder`.
void FinalizeInstallation(RegistryPort& registry, FinishLanguagePort& language, LaunchPort& port,
                          const std::vector<std::u16string>& entries, const std::u16string& folder,
                          DistributionFields& fields);

// Opens ThankYouAddress of the link; an address that Windows' parser does not
// take gives the default address instead.
void OpenThankYouPage(LaunchPort& port, const std::optional<std::u16string>& link, std::u16string_view language_code);

// When `folder` is an absolute path and folder + "\ZANTU PC Cleaner.exe"
// exists, starts that file in `folder`, waits 3,000 ms, reads "hwnd" from
// ProductSettingsKey opened for querying values and, when it was read, makes
// that window topmost. Otherwise nothing is started and there is no wait.
void LaunchInstalledProduct(RegistryPort& registry, LaunchPort& port, const std::u16string& folder);

}  // namespace zantu
