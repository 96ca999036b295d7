/*
 * Checks that the position rises by one per poll and that the next banner is asked for exactly
 * once.
 */
#include <gtest/gtest.h>

#include "engine/install_progress.h"

namespace zantu {
namespace {

TEST(InstallPollCounter, CountsPollsAndAsksForTheBannerOnlyAtThe70thPoll) {
  InstallPollCounter counter;
  int banners = 0;
  // Going well past 140 would expose a request repeated every 70 polls.
  for (int poll = 1; poll <= 400; ++poll) {  // a 20-second installer
    const auto p = counter.OnPoll();
    EXPECT_EQ(p.position, poll);
    if (p.next_banner) {
      ++banners;
      EXPECT_EQ(poll, 70);
    }
  }
  EXPECT_EQ(banners, 1);
}

}  // namespace
}  // namespace zantu
