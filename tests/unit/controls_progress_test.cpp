/*
 * Checks a progress bar that answers window messages without a window. HandleProgressMessage
 * changes a ProgressState and returns a reply telling the caller what to answer, whether to
 * repaint and whether to start or stop a timer. LayoutProgress turns the same state into
 * rectangles and a fraction, from which the percentage and the text regions follow. MarqueeBlock
 * stands apart and moves a picture to and fro.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "controls/progress_layout.h"
#include "controls/progress_state.h"

namespace zantu {
namespace {

// Four different colours, so that a getter falling back to the wrong one is noticed.
constexpr ProgressSystemColours kSystem{Rgb(1, 1, 1), Rgb(2, 2, 2), Rgb(3, 3, 3), Rgb(4, 4, 4)};

// For messages that must be handled: a missing reply fails the test and gives -1, so the test goes
// on without reading an empty optional.
std::intptr_t Send(ProgressState& s, std::uint32_t msg, std::uintptr_t w = 0, std::intptr_t l = 0) {
  const auto reply = HandleProgressMessage(s, msg, w, l, kSystem);
  EXPECT_TRUE(reply.has_value()) << std::hex << msg;
  return reply ? reply->result : -1;
}

// Packs two 16-bit values as range messages do, the minimum in the low word and the maximum in the
// high one.
std::intptr_t MakeWords(unsigned low, unsigned high) { return static_cast<std::intptr_t>(low | (high << 16)); }

TEST(ProgressMessages, SetPosClampsToTheRangeAndAnswersTheOldPosition) {
  ProgressState s;
  EXPECT_EQ(Send(s, kPbmSetPos, 40), 0);
  EXPECT_EQ(Send(s, kPbmSetPos, 150), 40);
  EXPECT_EQ(s.position, 100);
  // Through 32 bits first, so the upper half of a 64-bit parameter is zero, and the handler must
  // take the low 32 bits as signed to see -5.
  Send(s, kPbmSetPos, static_cast<std::uintptr_t>(static_cast<std::uint32_t>(-5)));
  EXPECT_EQ(s.position, 0);
  EXPECT_EQ(Send(s, kPbmGetPos), 0);
}

TEST(ProgressMessages, MarqueeLetsThePositionRunPastTheMaximumByTheBlockSize) {
  ProgressState s;
  s.marquee = true;
  Send(s, kPbmSetPos, 500);
  EXPECT_EQ(s.position, 110);  // trunc((10 + 100) * 100 + 0.5) / 100)
  s.maximum = 140;
  Send(s, TPM_SETMARQUEESIZE, 25);
  Send(s, kPbmSetPos, 1000);
  // (25 + 100) * 140 / 100 = 175: the block size is a percentage of the range, so the limit grows
  // with both.
  EXPECT_EQ(s.position, 175);
}

TEST(ProgressMessages, DeltaPosMovesFromTheCurrentPosition) {
  ProgressState s;
  Send(s, kPbmSetPos, 30);
  EXPECT_EQ(Send(s, kPbmDeltaPos, 25), 30);
  EXPECT_EQ(s.position, 55);
  // 55 + 100 is clamped to 100; a delta does not wrap around as a step does.
  Send(s, kPbmDeltaPos, 100);
  EXPECT_EQ(s.position, 100);
}

TEST(ProgressMessages, StepWrapsAroundAtBothEnds) {
  struct Case {
    int position, step, expected;
  };
  // Past an end the position moves by one range: 95 + 10 = 105 becomes 5 and 5 - 10 = -5 becomes
  // 95. Landing exactly on the maximum, 90 + 10, does not wrap.
  for (const Case c : {Case{95, 10, 5}, Case{50, 10, 60}, Case{90, 10, 100}, Case{5, -10, 95}, Case{0, 0, 0}}) {
    ProgressState s;
    s.position = c.position;
    EXPECT_EQ(Send(s, kPbmSetStep, static_cast<std::uintptr_t>(static_cast<std::uint32_t>(c.step))),
              kDefaultProgressStep);
    EXPECT_EQ(Send(s, kPbmStepIt), c.position);
    EXPECT_EQ(s.position, c.expected) << c.position << " by " << c.step;
  }
}

// A step of several ranges is not reduced to a remainder: 1095 would leave 95, but the position
// stops at the end it was heading for.
TEST(ProgressMessages, StepLargerThanTheRangeStaysInsideIt) {
  ProgressState s;
  s.position = 95;
  s.step = 1000;
  Send(s, kPbmStepIt);
  EXPECT_EQ(s.position, 100);
  s.step = std::numeric_limits<int>::min();
  Send(s, kPbmStepIt);
  EXPECT_EQ(s.position, 0);
}

TEST(ProgressMessages, RangeResultsCarryTheOldEndsCutTo16Bits) {
  ProgressState s;
  EXPECT_EQ(Send(s, kPbmSetRange32, 0, 140), MakeWords(0, 100));
  EXPECT_EQ(Send(s, kPbmSetRange32, 7, 0x12345678), MakeWords(0, 140));
  EXPECT_EQ(s.maximum, 0x12345678);  // stored in full
  // The answer keeps only the low 16 bits of the old maximum, 0x5678 of 0x12345678. The new ends
  // come as unsigned words, so 65535 is not read as -1.
  EXPECT_EQ(Send(s, kPbmSetRange, 0, MakeWords(3, 65535)), MakeWords(7, 0x5678));
  EXPECT_EQ(s.minimum, 3);
  EXPECT_EQ(s.maximum, 65535);
  Send(s, kPbmSetRange32, static_cast<std::uintptr_t>(static_cast<std::uint32_t>(-2)), 10);
  EXPECT_EQ(s.minimum, -2);
  // The old minimum of -2 appears as the word 0xFFFE.
  EXPECT_EQ(Send(s, kPbmSetRange32, 0, 1), MakeWords(0xFFFE, 10));
}

TEST(ProgressMessages, RangeMessagesDoNotRepaintOrMoveThePosition) {
  ProgressState s;
  s.position = 90;
  const auto reply = HandleProgressMessage(s, kPbmSetRange32, 0, 50, kSystem);
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->repaint);
  // The position may thus lie above the new maximum after a range message.
  EXPECT_EQ(s.position, 90);
}

TEST(ProgressMessages, GetRangeAnswersOneEndAndAsksForThePair) {
  ProgressState s;
  s.minimum = 5;
  s.maximum = 77;
  // A nonzero w asks for the minimum, zero for the maximum. Writing both ends to the address in l
  // is left to the caller, through fill_range_pair.
  const auto low = HandleProgressMessage(s, kPbmGetRange, 1, 0, kSystem);
  const auto high = HandleProgressMessage(s, kPbmGetRange, 0, 0, kSystem);
  ASSERT_TRUE(low && high);
  EXPECT_EQ(low->result, 5);
  EXPECT_EQ(high->result, 77);
  EXPECT_TRUE(low->fill_range_pair);
}

TEST(ProgressMessages, ColourGettersFallBackToSystemColours) {
  ProgressState s;
  EXPECT_EQ(Send(s, TPM_GETBARCOLOR), kSystem.highlight);
  EXPECT_EQ(Send(s, TPM_GETBKCOLOR), kSystem.button_face);
  EXPECT_EQ(Send(s, TPM_GETTEXTCOLOR), kSystem.window_text);
  EXPECT_EQ(Send(s, TPM_GETTEXTBKCOLOR), kSystem.window);

  const Colour red = Rgb(255, 0, 0);
  // A setter answers the stored value, which is kDefaultColour while nothing is set, and not the
  // system colour that the getter would give.
  EXPECT_EQ(static_cast<Colour>(Send(s, kPbmSetBarColor, 0, red)), kDefaultColour);
  EXPECT_EQ(Send(s, kPbmSetBkColor, 0, red), static_cast<std::intptr_t>(kDefaultColour));
  EXPECT_EQ(Send(s, TPM_SETTEXTCOLOR, 0, red), static_cast<std::intptr_t>(kDefaultColour));
  EXPECT_EQ(Send(s, TPM_SETTEXTBKCOLOR, 0, red), static_cast<std::intptr_t>(kDefaultColour));
  for (std::uint32_t getter : {TPM_GETBARCOLOR, TPM_GETBKCOLOR, TPM_GETTEXTCOLOR, TPM_GETTEXTBKCOLOR}) {
    EXPECT_EQ(Send(s, getter), red);
  }
  EXPECT_EQ(Send(s, TPM_SETTEXTCOLOR, 0, Rgb(0, 0, 9)), red);
}

TEST(ProgressMessages, WhichMessagesRepaint) {
  struct Case {
    std::uint32_t message;
    bool repaint;
  };
  for (const Case c : {Case{kPbmSetRange, false},      Case{kPbmSetPos, true},          Case{kPbmDeltaPos, true},
                       Case{kPbmSetStep, false},       Case{kPbmStepIt, true},          Case{kPbmSetRange32, false},
                       Case{kPbmGetRange, false},      Case{kPbmGetPos, false},         Case{kPbmSetBarColor, true},
                       Case{kPbmSetMarquee, true},     Case{kPbmSetBkColor, true},      Case{TPM_GETBARCOLOR, false},
                       Case{TPM_GETBKCOLOR, false},    Case{TPM_SETTEXTCOLOR, true},    Case{TPM_GETTEXTCOLOR, false},
                       Case{TPM_SETTEXTBKCOLOR, true}, Case{TPM_GETTEXTBKCOLOR, false}, Case{TPM_SHOWPERCENT, true},
                       Case{TPM_SETTEXTALIGN, true},   Case{TPM_SETMARQUEESIZE, true}}) {
    // A new state for each message, so no earlier one can influence the answer.
    ProgressState s;
    const auto reply = HandleProgressMessage(s, c.message, 0, 0, kSystem);
    ASSERT_TRUE(reply) << std::hex << c.message;
    EXPECT_EQ(reply->repaint, c.repaint) << std::hex << c.message;
  }
  ProgressState s;
  // Numbers that the handler does not know give no reply at all, so the caller can pass them on.
  EXPECT_FALSE(HandleProgressMessage(s, 0x40B, 0, 0, kSystem));
  EXPECT_FALSE(HandleProgressMessage(s, 0x463, 0, 0, kSystem));
}

TEST(ProgressMessages, MarqueeSwitchesThePercentageOffBothWays) {
  ProgressState s;
  const auto on = HandleProgressMessage(s, kPbmSetMarquee, 1, 30, kSystem);
  ASSERT_TRUE(on);
  EXPECT_EQ(on->result, 1);
  EXPECT_EQ(on->marquee, ProgressReply::Marquee::kStart);
  EXPECT_EQ(on->marquee_interval_ms, 30u);
  EXPECT_TRUE(s.marquee);
  EXPECT_EQ(s.show_percent, 0u);

  // Asking for the percentage during the marquee does not last: stopping clears it again, so it
  // has to be requested once more afterwards.
  EXPECT_EQ(Send(s, TPM_SHOWPERCENT, 1), 0);
  const auto off = HandleProgressMessage(s, kPbmSetMarquee, 0, 0, kSystem);
  ASSERT_TRUE(off);
  EXPECT_EQ(off->result, 0);
  EXPECT_EQ(off->marquee, ProgressReply::Marquee::kStop);
  EXPECT_FALSE(s.marquee);
  EXPECT_EQ(s.show_percent, 0u);
  EXPECT_EQ(Send(s, TPM_SHOWPERCENT, 1), 0);
  EXPECT_EQ(s.show_percent, 1u);
}

TEST(ProgressMessages, AlignmentAndMarqueeSizeResults) {
  ProgressState s;
  // Answers the old alignment, which is centred in a new state.
  EXPECT_EQ(Send(s, TPM_SETTEXTALIGN, kProgressAlignRight), kProgressAlignCentre);
  EXPECT_EQ(Send(s, TPM_SETTEXTALIGN, kProgressAlignLeft), kProgressAlignRight);
  EXPECT_EQ(Send(s, TPM_SETMARQUEESIZE, 33),
            33);  // the new size, not the old one
}

// The block turns at a margin of 3 pixels on both sides. The way back from 33 to 3 takes 30 steps
// of one pixel, and the direction changes in the step that reaches the margin.
TEST(MarqueeBlock, BouncesBetweenTheMargins) {
  MarqueeBlock block;
  constexpr int kClient = 100;
  constexpr int kImage = 64;  // turns at 100 - 64 - 3 = 33
  int highest = 0;
  for (int i = 0; i < 30; ++i) {
    block.Step(kClient, kImage);
    highest = std::max(highest, block.x);
  }
  EXPECT_EQ(highest, 33);
  EXPECT_EQ(block.x, 33);
  EXPECT_FALSE(block.rightwards);
  for (int i = 0; i < 30; ++i) block.Step(kClient, kImage);
  EXPECT_EQ(block.x, 3);
  EXPECT_TRUE(block.rightwards);
}

// Sets the fields directly, past the clamping of the messages, so positions outside the range and
// inverted ranges can be laid out.
ProgressState Range(int minimum, int maximum, int position) {
  ProgressState s;
  s.minimum = minimum;
  s.maximum = maximum;
  s.position = position;
  return s;
}

TEST(ProgressLayout, HalfOf379PixelsEndsTheFillAt189) {
  const Rect r{0, 0, 379, 25};
  const ProgressLayout layout = LayoutProgress(Range(0, 100, 50), r);
  ASSERT_TRUE(layout.draws);
  // Half of 379 is 189.5, cut to 189. The rest begins at the same pixel, so there is neither a gap
  // nor an overlap.
  EXPECT_EQ(layout.filled, (Rect{0, 0, 189, 25}));
  EXPECT_EQ(layout.rest, (Rect{189, 0, 379, 25}));
  EXPECT_EQ(ProgressText(u"", true, layout.fraction), u"50%");
  // The text is drawn once per region, and the flag marks the filled part, where it takes the
  // other colour.
  EXPECT_EQ(ProgressTextRegions(layout, false),
            (std::vector<ProgressTextRegion>{{{0, 0, 189, 25}, true}, {{189, 0, 379, 25}, false}}));
}

TEST(ProgressLayout, FullBarHasNoRestRegion) {
  const ProgressLayout layout = LayoutProgress(Range(0, 140, 140), Rect{0, 0, 379, 25});
  EXPECT_EQ(layout.filled.right, 379);
  EXPECT_EQ(ProgressTextRegions(layout, false).size(), 1u);
  EXPECT_EQ(ProgressText(u"", true, layout.fraction), u"100%");
}

// A range without a positive length gives no fraction: it would mean dividing by zero or a
// negative number.
TEST(ProgressLayout, EmptyOrInvertedRangeDrawsNothing) {
  EXPECT_FALSE(LayoutProgress(Range(5, 5, 5), Rect{0, 0, 100, 20}).draws);
  EXPECT_FALSE(LayoutProgress(Range(10, 0, 5), Rect{0, 0, 100, 20}).draws);
}

TEST(ProgressLayout, FarOutsidePositionsDoNotOverflow) {
  const ProgressLayout layout = LayoutProgress(
      Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min() + 1, std::numeric_limits<int>::max()),
      Rect{0, 0, 379, 25});
  // The position is 4294967295 ranges from the minimum, so the edge has to be limited to the
  // largest int before it is converted.
  EXPECT_EQ(layout.filled.right, std::numeric_limits<int>::max());
}

TEST(ProgressPercent, RoundsHalfUp) {
  struct Case {
    int minimum, maximum, position, percent;
  };
  // 99 of 200 and 495 of 1000 are both 49.5 percent and go up to 50; 494 of 1000 is 49.4 and goes
  // down. With a minimum of -100, position 0 is 100 of 200.
  for (const Case c : {Case{0, 200, 99, 50}, Case{0, 1000, 495, 50}, Case{0, 1000, 494, 49}, Case{0, 140, 70, 50},
                       Case{0, 140, 1, 1}, Case{0, 3, 1, 33}, Case{0, 3, 2, 67}, Case{-100, 100, 0, 50}}) {
    const ProgressLayout layout = LayoutProgress(Range(c.minimum, c.maximum, c.position), Rect{0, 0, 100, 10});
    EXPECT_EQ(ProgressPercent(layout.fraction), c.percent) << c.position << "/" << c.maximum;
  }
}

TEST(ProgressText, WindowTextIsFollowedByThePercentageWhenShown) {
  // The space comes from the window text; none is put in before the number.
  EXPECT_EQ(ProgressText(u"Done ", true, 0.25), u"Done 25%");
  EXPECT_EQ(ProgressText(u"Done", false, 0.25), u"Done");
  EXPECT_EQ(ProgressText(u"", false, 0.25), u"");
}

TEST(ProgressLayout, MarqueeBlockIsCutAtBothEnds) {
  const Rect r{0, 0, 200, 21};
  ProgressState s = Range(0, 100, 50);
  s.marquee = true;  // block 20 px
  // The block is 10 percent of 200 pixels and ends at the position: at 50 it covers 80 to 100. At
  // 5 it would run from -10 to 10 and is cut at 0. At 110 it would begin at 200, so nothing of it
  // shows and `before` takes the full width.
  ProgressLayout m = LayoutProgress(s, r);
  EXPECT_EQ(m.before, (Rect{0, 0, 80, 21}));
  EXPECT_EQ(m.filled, (Rect{80, 0, 100, 21}));
  EXPECT_EQ(m.rest, (Rect{100, 0, 200, 21}));
  EXPECT_EQ(ProgressTextRegions(m, true).size(), 3u);

  s.position = 5;
  m = LayoutProgress(s, r);
  EXPECT_TRUE(m.before.IsEmpty());
  EXPECT_EQ(m.filled, (Rect{0, 0, 10, 21}));

  s.position = 110;
  m = LayoutProgress(s, r);
  EXPECT_TRUE(m.rest.IsEmpty());
  EXPECT_EQ(m.filled, (Rect{200, 0, 200, 21}));
  EXPECT_EQ(m.before, (Rect{0, 0, 200, 21}));
}

// The height gives (25 - 13) / 2 = 6 for each alignment. Left keeps 2 pixels from the edge, right
// 3: 379 - 30 - 3 = 346. Centred is (379 - 30) / 2 = 174, cut from 174.5, and an unknown alignment
// such as 7 is treated as centred.
TEST(ProgressTextOrigin, AlignmentRules) {
  const Rect r{0, 0, 379, 25};
  EXPECT_EQ(ProgressTextOrigin(r, 30, 13, kProgressAlignLeft), (Point{2, 6}));
  EXPECT_EQ(ProgressTextOrigin(r, 30, 13, kProgressAlignRight), (Point{346, 6}));
  EXPECT_EQ(ProgressTextOrigin(r, 30, 13, kProgressAlignCentre), (Point{174, 6}));
  EXPECT_EQ(ProgressTextOrigin(r, 30, 13, 7), (Point{174, 6}));
}

}  // namespace
}  // namespace zantu
