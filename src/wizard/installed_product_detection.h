#pragma once
// Looks for an earlier installation of the product in the machine-wide list
// of installed programs.
#include <cstdint>

#include "config/product_names.h"
#include "platform/registry_port.h"

namespace zantu {

inline constexpr auto& kInstalledDisplayName = product_names::kProduct;
// Name buffer of the subkey enumeration, in characters with the NUL: a name
// of 100 characters or more does not fit and that subkey is skipped.
inline constexpr std::uint32_t kUninstallSubkeyNameChars = 100;
// Value buffers, in bytes, with the terminating NUL.
inline constexpr std::uint32_t kDisplayNameBytes = 200;
inline constexpr std::uint32_t kUninstallStringBytes = 100 * sizeof(char16_t);

// True when a subkey of HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall
// has a readable "DisplayName" exactly equal (letter case included) to
// "ZANTU PC Cleaner" and a readable "UninstallString". A value is readable
// when it fits its buffer, is REG_SZ or REG_EXPAND_SZ, and is properly
// terminated: an even byte count ending with a NUL character, or no data (an
// empty text). Subkeys that cannot be opened or read are skipped; the search
// ends at the end of the enumeration, or at any enumeration error other than
// a name that does not fit. Every key it opens is closed again.
[[nodiscard]] bool DetectInstalledProduct(RegistryPort& registry);

}  // namespace zantu
