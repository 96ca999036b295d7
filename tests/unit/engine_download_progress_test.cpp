#include <gtest/gtest.h>

#include <vector>

#include "engine/download_progress.h"

namespace zantu {
namespace {

struct Case {
  std::uint64_t total;
  std::vector<std::uint64_t> block_ends;
  std::vector<bool> banners;
};

TEST(DownloadBannerRule, AsksAtExactly33And66OnceEach) {
  const Case cases[] = {
      // Every percentage passes: 33 and 66 ask once; 34, 67 and 100 never.
      {100, {32, 33, 34, 66, 67, 100}, {false, true, false, true, false, false}},
      // Two blocks ending inside 33 % ask only for the first.
      {1000, {330, 335, 339, 660}, {true, false, false, true}},
      // Jumps over both marks.
      {100, {30, 50, 70, 100}, {false, false, false, false}},
      // A single block: only 100 %.
      {5, {5}, {false}},
      // Length 0: no percentage.
      {0, {0, 0}, {false, false}},
      // Beyond 4 GiB the percentage is still exact in 64 bits.
      {300ull << 32, {99ull << 32, 198ull << 32}, {true, true}},
  };
  for (const Case& c : cases) {
    DownloadBannerRule rule;
    for (std::size_t i = 0; i < c.block_ends.size(); ++i) {
      EXPECT_EQ(rule.OnBlockEnd(c.block_ends[i], c.total), c.banners[i])
          << "total " << c.total << " block end " << c.block_ends[i];
    }
  }
}

}  // namespace
}  // namespace zantu
