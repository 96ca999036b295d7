#pragma once
// 32-bit numbers stored little-endian, as the registry's REG_DWORD and the
// distribution block hold them.
#include <cstdint>

namespace zantu {

// The number in the four bytes from `bytes` on, lowest byte first.
constexpr std::uint32_t ReadLe32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
         (std::uint32_t{bytes[3]} << 24);
}

}  // namespace zantu
