/*
 * Checks the calculations behind a text label: the draw flags derived from a static control's
 * style and text, the bands of a colour gradient, the numbered font presets and the conversion of
 * font sizes to pixel heights. The functions are independent of each other and keep no state, so
 * each test only compares results with values worked out by hand.
 */
#include <gtest/gtest.h>

#include "controls/label_layout.h"

namespace zantu {
namespace {

using namespace text_format;

// The low bits of the style hold the static type, and 0x100 has no effect on the format. 0x200
// overrides the type's alignment: the text is centred, and is a single line in the vertical middle
// only if it has no line break. A tab adds kExpandTabs except under 0x200.
TEST(LabelTextFormat, FollowsTheStaticType) {
  struct Case {
    std::uint32_t style;
    const char16_t* text;
    std::uint32_t format;
  };
  for (const Case c : {
           Case{0x00, u"left", kLeft | kWordBreak},
           Case{0x01, u"centre", kCentre | kWordBreak},
           Case{0x02, u"right", kRight | kWordBreak},
           Case{0x0C, u"no wrap", kLeft},
           Case{0x0B, u"simple", kLeft | kWordBreak},
           Case{0x100 | 0x01, u"notify centre", kCentre | kWordBreak},
           Case{0x00, u"a\tb", kLeft | kWordBreak | kExpandTabs},
           Case{0x0C, u"a\tb", kLeft | kExpandTabs},
           Case{0x200, u"one line", kCentre | kSingleLine | kVerticalCentre},
           Case{0x202, u"two\r\nlines", kCentre},
           Case{0x200, u"a\tb", kCentre | kSingleLine | kVerticalCentre},
       }) {
    EXPECT_EQ(LabelTextFormat(c.style, c.text), c.format) << std::hex << c.style;
  }
}

// Below 100 pixels the width sets the number of bands. Over 50 bands the colour rises by 250/50 =
// 5, 100/50 = 2 and 50/50 = 1 per band. The last one has made 49 steps, so it stops at 245, 98,
// 49, short of the end colour.
TEST(GradientBands, NarrowRectangleGetsOnePixelBands) {
  const auto bands = GradientBands(Rect{10, 0, 60, 20}, Rgb(0, 0, 0), Rgb(250, 100, 50));
  ASSERT_EQ(bands.size(), 50u);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(bands[i].left, 10 + static_cast<int>(i));
    EXPECT_EQ(bands[i].right, 11 + static_cast<int>(i));
  }
  EXPECT_EQ(bands.front().colour, Rgb(0, 0, 0));
  EXPECT_EQ(bands[1].colour, Rgb(5, 2, 1));
  EXPECT_EQ(bands.back().colour, Rgb(245, 98, 49));
}

TEST(GradientBands, WideRectangleGetsAHundredBands) {
  const auto bands = GradientBands(Rect{0, 0, 300, 20}, Rgb(200, 10, 0), Rgb(0, 10, 255));
  ASSERT_EQ(bands.size(), 100u);
  for (const GradientBand& band : bands) EXPECT_EQ(band.right - band.left, 3);
  EXPECT_EQ(bands.back().right, 300);
  // Steps of -2 red (-512/100 truncated in 8.8) and +2.55 blue (652/256).
  EXPECT_EQ(bands[1].colour, Rgb(198, 10, 2));
  // After 99 steps red is (51200 - 99 * 512) / 256 = 2 and blue is 99 * 652 / 256 = 252, cut from
  // 252.1.
  EXPECT_EQ(bands[99].colour, Rgb(2, 10, 252));
}

// 150 / 100 is cut to 1 pixel per band, so the last band takes the 51 pixels left over; otherwise
// a strip at the right would stay unpainted.
TEST(GradientBands, LastBandReachesTheRightEdge) {
  const auto bands = GradientBands(Rect{0, 0, 150, 5}, 0, 0);
  ASSERT_EQ(bands.size(), 100u);
  EXPECT_EQ(bands[98].right, 99);
  EXPECT_EQ(bands[99].left, 99);
  EXPECT_EQ(bands[99].right, 150);
}

// With no width there is still one band, of zero width and in the start colour, so front() and
// back() can be used on the result.
TEST(GradientBands, EmptyRectangleGetsOneBand) {
  const auto bands = GradientBands(Rect{4, 0, 4, 5}, Rgb(1, 2, 3), Rgb(9, 9, 9));
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0], (GradientBand{4, 4, Rgb(1, 2, 3)}));
}

TEST(LabelPresets, SevenPresetsAndNothingElse) {
  const auto first = FindLabelPreset(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->points, 14);
  EXPECT_EQ(first->bold, true);
  EXPECT_EQ(first->colour, Rgb(61, 107, 150));
  const auto two = FindLabelPreset(2);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->points, 8);
  EXPECT_EQ(two->bold, false);
  EXPECT_EQ(two->colour, Rgb(100, 100, 100));
  const auto seven = FindLabelPreset(7);
  ASSERT_TRUE(seven);
  EXPECT_EQ(seven->points, 10);
  // Not the same as false: preset 7 says nothing about boldness.
  EXPECT_EQ(seven->bold, std::nullopt);
  EXPECT_FALSE(FindLabelPreset(0));
  EXPECT_FALSE(FindLabelPreset(8));
}

// The size is in tenths of a point, and an inch has 72 points, so the height is size * dpi / 720
// rounded to the nearest: 80 * 96 / 720 = 10.67 gives 11. The sign is negative because Windows
// takes a negative font height as the character height without internal leading.
TEST(PointFontHeight, RoundsLikeMulDiv) {
  EXPECT_EQ(PointFontHeight(80, 96), -11);  // 10.67
  EXPECT_EQ(PointFontHeight(90, 96), -12);
  EXPECT_EQ(PointFontHeight(100, 96), -13);  // 13.33
  EXPECT_EQ(PointFontHeight(140, 96), -19);  // 18.67
  EXPECT_EQ(PointFontHeight(75, 96), -10);   // exactly 10
  EXPECT_EQ(PointFontHeight(80, 120), -13);  // 13.33
}

}  // namespace
}  // namespace zantu
