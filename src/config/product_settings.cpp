/*
 * Opens the product's settings key under the current user and reads or writes single values
 * through RegistryPort. The two Save functions and ReadProductString open the key themselves and
 * hold it in a local ScopedRegKey; the value writers and ReadProductHwnd work on a key the caller
 * has opened. Numbers and text are turned into little-endian bytes here, so the port handles raw
 * bytes plus a type.
 */
#include "config/product_settings.h"

#include <vector>

#include "platform/little_endian.h"
#include "platform/utf16.h"

namespace zantu {

namespace {
constexpr std::uint32_t kInitialReadBytes = 256;
constexpr std::uint32_t kHwndBytes = 4;
}  // namespace

bool OpenOrCreateProductKey(RegistryPort& registry, RegAccess access, ScopedRegKey& key) {
  // Any failure to open leads to the attempt to create, not just a missing key.
  if (registry.OpenKey(kCurrentUser, product_settings::kKeyPath, access, key.receive()) == reg_status::kSuccess)
    return true;
  return registry.CreateKey(kCurrentUser, product_settings::kKeyPath, access, key.receive()) == reg_status::kSuccess;
}

bool OpenProductKeyExisting(RegistryPort& registry, ScopedRegKey& key) {
  return registry.OpenKey(kCurrentUser, product_settings::kKeyPath, RegAccess::kAllAccess, key.receive()) ==
         reg_status::kSuccess;
}

bool WriteDwordValue(RegistryPort& registry, RegKey key, const std::u16string& name, std::uint32_t value) {
  // Lowest byte first, as REG_DWORD is stored: 0x00000102 becomes 02 01 00 00.
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
  return registry.SetValue(key, name, reg_type::kDword, bytes, sizeof bytes) == reg_status::kSuccess;
}

bool WriteStringValue(RegistryPort& registry, RegKey key, const std::u16string& name, const std::u16string& text) {
  auto bytes = Utf16LeBytes(text);
  // Two zero bytes make one UTF-16 NUL, and the size passed on counts them: "ab" is written as 6
  // bytes.
  bytes.push_back(0);
  bytes.push_back(0);
  return registry.SetValue(key, name, reg_type::kSz, bytes.data(), static_cast<std::uint32_t>(bytes.size())) ==
         reg_status::kSuccess;
}

bool ReadProductString(RegistryPort& registry, const std::u16string& name, std::u16string* text, std::uint32_t* type) {
  ScopedRegKey key(registry);
  if (registry.OpenKey(kCurrentUser, product_settings::kKeyPath, RegAccess::kRead, key.receive()) !=
      reg_status::kSuccess)
    return false;
  std::vector<std::uint8_t> buffer(kInitialReadBytes, 0);
  std::uint32_t value_type = reg_type::kNone;
  std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
  long status = registry.QueryValue(key.get(), name, &value_type, buffer.data(), &size);
  // The size goes in as the buffer's room and comes back as the value's length. This is a loop,
  // not a single retry, because the value can grow between two queries. A reported 300 bytes gives
  // a buffer of (300 + 1) * 2 = 602.
  while (status == reg_status::kMoreData) {
    // Room for the reported size plus one character, zero-filled, so a value
    // stored without its terminating NUL still ends.
    buffer.assign((static_cast<std::size_t>(size) + 1) * sizeof(char16_t), 0);
    size = static_cast<std::uint32_t>(buffer.size());
    status = registry.QueryValue(key.get(), name, &value_type, buffer.data(), &size);
  }
  if (status != reg_status::kSuccess) return false;
  *text = Utf16FromLeBytes(buffer.data(), buffer.size());
  // A caller that does not need the type may pass null.
  if (type) *type = value_type;
  return true;
}

bool ReadProductHwnd(RegistryPort& registry, RegKey key, std::uint32_t* hwnd) {
  // Zeroed first, so a value shorter than four bytes reads as if its missing high bytes were 0.
  std::uint8_t bytes[kHwndBytes] = {};
  std::uint32_t size = kHwndBytes;
  const long status = registry.QueryValue(key, product_settings::kHwnd, nullptr, bytes, &size);
  if (status != reg_status::kSuccess) return false;
  *hwnd = ReadLe32(bytes);
  return true;
}

bool SaveInstallFolder(RegistryPort& registry, const std::u16string& folder) {
  ScopedRegKey key(registry);
  if (!OpenOrCreateProductKey(registry, RegAccess::kWrite, key)) return false;
  return WriteStringValue(registry, key.get(), product_settings::kInstallFolder, folder);
}

bool SaveProductDword(RegistryPort& registry, const std::u16string& name, std::uint32_t value) {
  ScopedRegKey key(registry);
  if (!OpenOrCreateProductKey(registry, RegAccess::kWrite, key)) return false;
  return WriteDwordValue(registry, key.get(), name, value);
}

}  // namespace zantu
