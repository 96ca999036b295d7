#pragma once
// The download's banner rule: after each block the percentage received is
// computed, and a banner is asked for when it is exactly 33 or 66 and differs
// from the percentage of the last such request. A block that jumps over 33 or
// 66 asks for nothing; a length of 0 computes no percentage.
#include <cstdint>

namespace zantu {

inline constexpr std::int32_t kBannerPercentages[] = {33, 66};

class DownloadBannerRule {
 public:
  // Called when a block has ended with `received` bytes of `total` in all;
  // true when the next banner is to be asked for.
  [[nodiscard]] bool OnBlockEnd(std::uint64_t received, std::uint64_t total);

 private:
  static constexpr std::int32_t kNone = -1;
  std::int32_t last_banner_percentage_ = kNone;
};

}  // namespace zantu
