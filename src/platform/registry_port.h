#pragma once
// The registry as the portable logic sees it. The calls mirror RegOpenKeyExW,
// RegCreateKeyExW, RegQueryValueExW, RegSetValueExW, RegDeleteValueW,
// RegEnumValueW, RegEnumKeyExW, RegQueryInfoKeyW and RegCloseKey one to one,
// with the same status codes, so a fake can honour exactly the same semantics.
#include <cstdint>
#include <string>

namespace zantu {

// Win32 status codes the logic tells apart.
namespace reg_status {
constexpr long kSuccess = 0;
constexpr long kFileNotFound = 2;
constexpr long kAccessDenied = 5;
constexpr long kInvalidParameter = 87;
constexpr long kMoreData = 234;
constexpr long kNoMoreItems = 259;
}  // namespace reg_status

// Registry value types (REG_*).
namespace reg_type {
constexpr std::uint32_t kNone = 0;
constexpr std::uint32_t kSz = 1;
constexpr std::uint32_t kExpandSz = 2;
constexpr std::uint32_t kBinary = 3;
constexpr std::uint32_t kDword = 4;
}  // namespace reg_type

// An open key. The two roots carry the values of HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE so the Windows adapter can pass them through unchanged.
using RegKey = std::uintptr_t;
constexpr RegKey kNoKey = 0;
constexpr RegKey kCurrentUser = 0x80000001u;
constexpr RegKey kLocalMachine = 0x80000002u;

// Access rights asked for when opening or creating a key.
enum class RegAccess {
  kRead,        // KEY_READ
  kWrite,       // KEY_WRITE
  kReadWrite,   // KEY_READ | KEY_WRITE
  kAllAccess,   // KEY_ALL_ACCESS
  kQueryValue,  // KEY_QUERY_VALUE
};

class RegistryPort {
 public:
  // On failure *key is left untouched.
  virtual long OpenKey(RegKey parent, const std::u16string& path, RegAccess access, RegKey* key) = 0;
  virtual long CreateKey(RegKey parent, const std::u16string& path, RegAccess access, RegKey* key) = 0;
  // RegQueryValueExW: data may be null to ask for the size only; *size is in
  // bytes, in and out. ERROR_MORE_DATA reports the needed size in *size.
  virtual long QueryValue(RegKey key, const std::u16string& name, std::uint32_t* type, std::uint8_t* data,
                          std::uint32_t* size) = 0;
  virtual long SetValue(RegKey key, const std::u16string& name, std::uint32_t type, const std::uint8_t* data,
                        std::uint32_t size) = 0;
  virtual long DeleteValue(RegKey key, const std::u16string& name) = 0;
  // RegEnumValueW: *name_chars is the buffer size in characters on entry and the
  // name length without NUL on success; data and data_size may be null.
  virtual long EnumValue(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars,
                         std::uint32_t* type, std::uint8_t* data, std::uint32_t* data_size) = 0;
  // RegEnumKeyExW with the same name buffer convention.
  virtual long EnumKey(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars) = 0;
  // RegQueryInfoKeyW, only the number of values.
  virtual long QueryValueCount(RegKey key, std::uint32_t* count) = 0;
  virtual void CloseKey(RegKey key) = 0;

 protected:
  ~RegistryPort() = default;
};

// Closes the key when it goes out of scope.
class ScopedRegKey {
 public:
  explicit ScopedRegKey(RegistryPort& registry) : registry_(registry) {}
  ~ScopedRegKey() { reset(); }
  ScopedRegKey(const ScopedRegKey&) = delete;
  ScopedRegKey& operator=(const ScopedRegKey&) = delete;

  RegKey* receive() {
    reset();
    return &key_;
  }
  RegKey get() const { return key_; }
  explicit operator bool() const { return key_ != kNoKey; }
  void reset() {
    if (key_ != kNoKey) registry_.CloseKey(key_);
    key_ = kNoKey;
  }

 private:
  RegistryPort& registry_;
  RegKey key_ = kNoKey;
};

}  // namespace zantu
