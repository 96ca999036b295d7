/*
 * Declares the Windows side of the registry port; it adds no fields of its own, so each call works
 * from its arguments and the caller must keep and close the keys it opens.
 */
#pragma once
// The registry port over the Win32 registry API. Keys handed out are HKEYs.
#include "platform/registry_port.h"

namespace zantu {

class WinRegistry final : public RegistryPort {
 public:
  long OpenKey(RegKey parent, const std::u16string& path, RegAccess access, RegKey* key) override;
  long CreateKey(RegKey parent, const std::u16string& path, RegAccess access, RegKey* key) override;
  long QueryValue(RegKey key, const std::u16string& name, std::uint32_t* type, std::uint8_t* data,
                  std::uint32_t* size) override;
  long SetValue(RegKey key, const std::u16string& name, std::uint32_t type, const std::uint8_t* data,
                std::uint32_t size) override;
  long DeleteValue(RegKey key, const std::u16string& name) override;
  // Indexes start at 0 and run until the status is ERROR_NO_MORE_ITEMS; adding or deleting values
  // during the loop can shift them.
  long EnumValue(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars, std::uint32_t* type,
                 std::uint8_t* data, std::uint32_t* data_size) override;
  long EnumKey(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars) override;
  long QueryValueCount(RegKey key, std::uint32_t* count) override;
  void CloseKey(RegKey key) override;
};

}  // namespace zantu
