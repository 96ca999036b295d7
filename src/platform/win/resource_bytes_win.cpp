/*
 * Finds a resource in a loaded module and returns a view of its bytes in place, without a copy.
 */
#include "platform/win/resource_bytes_win.h"

namespace zantu {

std::optional<std::span<const std::uint8_t>> ResourceBytes(HMODULE module, int identifier, const wchar_t* type) {
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(identifier), type);
  if (!found) return std::nullopt;
  const DWORD size = SizeofResource(module, found);
  // Zero means failure or an empty resource; both end as nullopt, so a returned span has at least
  // one byte.
  if (size == 0) return std::nullopt;
  const HGLOBAL loaded = LoadResource(module, found);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return std::nullopt;
  return std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(bytes), size);
}

}  // namespace zantu
