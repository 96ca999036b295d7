/*
 * Checks the banner's fade, its colours and the placing of its texts without a window. Begin takes
 * the item count, picks the next item and starts a fade; Step then has to be called until it
 * returns true before Begin is accepted again. The transparency reached on the way is what the
 * colour function takes as its input.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/banner_state.h"

namespace zantu {
namespace {

// Runs the fade to its end and returns the transparencies painted on the way.
std::vector<int> RunFade(BannerFade& fade) {
  // The value before the first step is recorded too, so five steps give six entries.
  std::vector<int> painted{fade.transparency()};
  bool done = false;
  // Ends only when Step reports the last step, so a fade must be under way; each caller here has
  // started one.
  while (!done) {
    done = fade.Step();
    painted.push_back(fade.transparency());
  }
  return painted;
}

TEST(BannerFade, FadesInFiveStepsFromInvisibleToOpaque) {
  BannerFade fade;
  ASSERT_TRUE(fade.Begin(1));
  // ready() is false from an accepted Begin until the step that ends the fade.
  EXPECT_FALSE(fade.ready());
  EXPECT_EQ(RunFade(fade), (std::vector<int>{100, 90, 80, 70, 60, 0}));
  EXPECT_TRUE(fade.ready());
}

// After the last item comes one fade with no item, so a list of three repeats every four calls: 0,
// 1, 2, nothing, 0.
TEST(BannerFade, FourCallsOverThreeItemsShowOneTwoThreeThenNothing) {
  BannerFade fade;
  std::vector<std::optional<std::size_t>> shown;
  for (int call = 0; call < 5; ++call) {
    ASSERT_TRUE(fade.Begin(3));
    shown.push_back(fade.current());
    RunFade(fade);
  }
  EXPECT_EQ(shown, (std::vector<std::optional<std::size_t>>{0, 1, 2, std::nullopt, 0}));
}

TEST(BannerFade, ACallDuringAFadeIsDroppedAndOneAfterItMovesOn) {
  BannerFade fade;
  ASSERT_TRUE(fade.Begin(3));
  // Four of the five steps leave the fade unfinished. A refused Begin must not move the item on
  // either, or current() would no longer be 0 below.
  for (int step = 0; step < 4; ++step) {
    EXPECT_FALSE(fade.Step());
    EXPECT_FALSE(fade.Begin(3));
  }
  EXPECT_EQ(fade.current(), 0u);
  EXPECT_TRUE(fade.Step());  // the fifth step
  EXPECT_TRUE(fade.Begin(3));
  EXPECT_EQ(fade.current(), 1u);
}

TEST(BannerFade, ClearingStartsAgainAtTheFirstOfTheNewList) {
  BannerFade fade;
  ASSERT_TRUE(fade.Begin(3));
  RunFade(fade);
  ASSERT_TRUE(fade.Begin(3));
  // Clear drops the item at once but does not end the fade, so Begin is still refused until
  // RunFade has taken the remaining steps.
  fade.Clear();  // during the fade: it goes on over nothing
  EXPECT_EQ(fade.current(), std::nullopt);
  EXPECT_FALSE(fade.Begin(2));
  RunFade(fade);
  ASSERT_TRUE(fade.Begin(2));
  EXPECT_EQ(fade.current(), 0u);
}

TEST(BannerFade, EmptyListStillFades) {
  BannerFade fade;
  ASSERT_TRUE(fade.Begin(0));
  EXPECT_EQ(fade.current(), std::nullopt);
  EXPECT_EQ(RunFade(fade).size(), 6u);
}

// Grey is 120 + t in each channel. In the accent, red and green rise by 1.5 t and blue by t: at
// 60, 35 + 90 = 125, 83 + 90 = 173 and 128 + 60 = 188.
TEST(BannerColours, FollowTheTransparency) {
  struct Case {
    int t;
    Colour grey, accent;
  };
  for (const Case c :
       {Case{0, Rgb(120, 120, 120), Rgb(35, 83, 128)}, Case{60, Rgb(180, 180, 180), Rgb(125, 173, 188)},
        Case{70, Rgb(190, 190, 190), Rgb(140, 188, 198)}, Case{90, Rgb(210, 210, 210), Rgb(170, 218, 218)},
        Case{100, Rgb(220, 220, 220), Rgb(185, 233, 228)}}) {
    const BannerColours colours = BannerColoursAt(c.t);
    EXPECT_EQ(colours.grey, c.grey) << c.t;
    EXPECT_EQ(colours.accent, c.accent) << c.t;
  }
  // Beyond the fade's range every channel wraps at 256.
  EXPECT_EQ(BannerColoursAt(140).grey, Rgb(4, 4, 4));
  // 35 + 225 = 260 wraps to 4, 83 + 225 = 308 to 52, and 128 + 150 = 278 to 22.
  EXPECT_EQ(BannerColoursAt(150).accent, Rgb(4, 52, 22));
}

// All tops count from the given offset: the title at 0 and 20 high, the first text at 25, the
// second at 40. With offset 5 that gives 5, 30 and 45. A CR LF in the first text moves the second
// to 58; a lone line feed does not count as a line break and leaves it at 40.
TEST(BannerTexts, RectanglesRightOfThePicture) {
  const Rect client{0, 0, 635, 137};
  const BannerTextRects one = LayoutBannerTexts(client, 5, u"Scan and repair");
  EXPECT_EQ(one.title, (Rect{113, 5, 635, 25}));
  EXPECT_EQ(one.first, (Rect{113, 30, 635, 137}));
  EXPECT_EQ(one.second, (Rect{113, 45, 635, 137}));

  const BannerTextRects two = LayoutBannerTexts(client, 0, u"first line\r\nsecond line");
  EXPECT_EQ(two.second, (Rect{113, 58, 635, 137}));
  EXPECT_EQ(LayoutBannerTexts(client, 0, u"only\na line feed").second.top, 40);
}

}  // namespace
}  // namespace zantu
