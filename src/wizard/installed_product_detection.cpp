#include "wizard/installed_product_detection.h"

#include <optional>
#include <string>
#include <vector>

#include "config/product_settings.h"
#include "platform/utf16.h"

namespace zantu {

namespace {

// The value as text when it is a properly terminated REG_SZ or REG_EXPAND_SZ
// that fits in buffer_bytes; the text ends at its first NUL.
std::optional<std::u16string> ReadTerminatedString(RegistryPort& registry, RegKey key, const std::u16string& name,
                                                   std::uint32_t buffer_bytes) {
  std::vector<std::uint8_t> buffer(buffer_bytes, 0);
  std::uint32_t type = reg_type::kNone;
  std::uint32_t size = buffer_bytes;
  if (registry.QueryValue(key, name, &type, buffer.data(), &size) != reg_status::kSuccess) return std::nullopt;
  if (type != reg_type::kSz && type != reg_type::kExpandSz) return std::nullopt;
  if (size == 0) return std::u16string();
  if (size % sizeof(char16_t) != 0 || size > buffer_bytes) return std::nullopt;
  if (buffer[size - 1] != 0 || buffer[size - 2] != 0) return std::nullopt;
  return Utf16FromLeBytes(buffer.data(), size);
}

bool IsEarlierInstallation(RegistryPort& registry, const std::u16string& subkey_name) {
  ScopedRegKey entry(registry);
  const std::u16string path = std::u16string(system_keys::kUninstallPath) + u"\\" + subkey_name;
  if (registry.OpenKey(kLocalMachine, path, RegAccess::kRead, entry.receive()) != reg_status::kSuccess) return false;
  const auto display_name = ReadTerminatedString(registry, entry.get(), system_keys::kDisplayName, kDisplayNameBytes);
  if (!display_name || *display_name != kInstalledDisplayName) return false;
  // An entry without a readable uninstall command is not an installation.
  return ReadTerminatedString(registry, entry.get(), system_keys::kUninstallString, kUninstallStringBytes).has_value();
}

}  // namespace

bool DetectInstalledProduct(RegistryPort& registry) {
  ScopedRegKey list(registry);
  if (registry.OpenKey(kLocalMachine, system_keys::kUninstallPath, RegAccess::kRead, list.receive()) !=
      reg_status::kSuccess)
    return false;
  for (std::uint32_t index = 0;; ++index) {
    char16_t name[kUninstallSubkeyNameChars] = {};
    std::uint32_t name_chars = kUninstallSubkeyNameChars;
    const long status = registry.EnumKey(list.get(), index, name, &name_chars);
    if (status == reg_status::kMoreData) continue;  // the name does not fit: skip it
    // Any other failure ends the search as the end of the list does; going on
    // would walk every index up to 2^32 on a key that keeps failing.
    if (status != reg_status::kSuccess) return false;
    if (name_chars >= kUninstallSubkeyNameChars) continue;
    if (IsEarlierInstallation(registry, std::u16string(name, name_chars))) return true;
  }
}

}  // namespace zantu
