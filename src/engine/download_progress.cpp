#include "engine/download_progress.h"

#include <algorithm>
#include <iterator>

namespace zantu {

bool DownloadBannerRule::OnBlockEnd(std::uint64_t received, std::uint64_t total) {
  if (total == 0) return false;
  constexpr std::uint64_t kPercent = 100;
  // received never exceeds the announced total by much, so the product stays
  // far inside 64 bits for any real package.
  const auto percentage = static_cast<std::int64_t>(received * kPercent / total);
  const bool at_mark = std::find(std::begin(kBannerPercentages), std::end(kBannerPercentages), percentage) !=
                       std::end(kBannerPercentages);
  if (!at_mark || percentage == last_banner_percentage_) return false;
  last_banner_percentage_ = static_cast<std::int32_t>(percentage);
  return true;
}

}  // namespace zantu
