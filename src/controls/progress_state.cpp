/*
 * Applies progress bar messages to a plain state record and reports what the window must do next.
 * Nothing here touches a window: the reply carries the message result and flags for repainting,
 * starting or stopping the marquee and filling in the range pair, and the caller acts on them.
 * Changes of position pass through SetPosition or StepIt, which keep it within limits.
 */
#include "controls/progress_state.h"

#include <cmath>
#include <limits>

namespace zantu {
namespace {

constexpr std::uint32_t kWordMask = 0xFFFF;
constexpr int kWordBits = 16;

int ToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Message parameters carry 32-bit values; a 64-bit build sees them widened.
int IntFromWParam(std::uintptr_t wparam) { return static_cast<int>(static_cast<std::uint32_t>(wparam)); }
int IntFromLParam(std::intptr_t lparam) { return static_cast<int>(static_cast<std::uint32_t>(lparam)); }
Colour ColourFromLParam(std::intptr_t lparam) { return static_cast<Colour>(lparam); }

std::intptr_t FromColour(Colour c) { return static_cast<std::intptr_t>(c); }
// The marker for "system colour" stays in the state and is replaced only when a colour is queried,
// so a setter can answer with the marker itself as the old value.
Colour OrDefault(Colour c, Colour system) { return c == kDefaultColour ? system : c; }

// Both range messages answer with the old ends cut to 16 bits each.
std::intptr_t SetRange(ProgressState& s, int minimum, int maximum) {
  // Packed before the ends are overwritten. An old range of 0 to 100 answers 0x00640000.
  const std::uint32_t packed = (static_cast<std::uint32_t>(s.minimum) & kWordMask) |
                               ((static_cast<std::uint32_t>(s.maximum) & kWordMask) << kWordBits);
  s.minimum = minimum;
  s.maximum = maximum;
  return static_cast<std::intptr_t>(packed);
}

// Takes 64 bits so that position plus delta arrives without overflow and is then clamped. The
// upper limit is applied last and lies beyond the maximum in marquee mode when both maximum and
// block size are positive.
int SetPosition(ProgressState& s, std::int64_t wanted) {
  const int old = s.position;
  std::int64_t p = wanted;
  if (p < s.minimum) p = s.minimum;
  const int limit = ProgressUpperLimit(s);
  if (p > limit) p = limit;
  s.position = ToInt(p);
  return old;
}

int StepIt(ProgressState& s) {
  const int old = s.position;
  const std::int64_t t = static_cast<std::int64_t>(s.position) + s.step;
  std::int64_t p = t;
  // The overshoot carries on from the other end. In a range of 0 to 100, position 95 with step 10
  // reaches 105 and becomes 5; position 5 with step -10 reaches -5 and becomes 95. Landing exactly
  // on an end does not wrap.
  if (t < s.minimum) {
    p = s.maximum - (s.minimum - t);
  } else if (t > s.maximum) {
    p = s.minimum + (t - s.maximum);
  }
  // A step larger than the range would wrap to beyond the other end; keep the
  // position inside the range as every other position message does.
  if (p < s.minimum) p = s.minimum;
  if (p > s.maximum) p = s.maximum;
  s.position = ToInt(p);
  return old;
}

ProgressReply Answer(std::intptr_t result, bool repaint = false) {
  ProgressReply r;
  r.result = result;
  r.repaint = repaint;
  return r;
}

}  // namespace

int ProgressUpperLimit(const ProgressState& state) {
  if (!state.marquee) return state.maximum;
  // Extends the maximum by the block size in percent, so that the block can leave the bar on the
  // right. Maximum 100 and block 20 give 120; in a range from 0 the block's left edge has then
  // reached the right end.
  const double limit =
      std::trunc(((state.marquee_block_size + 100.0) * static_cast<double>(state.maximum) + 0.5) / 100.0);
  if (limit >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (limit <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(limit);
}

std::optional<ProgressReply> HandleProgressMessage(ProgressState& s, std::uint32_t message, std::uintptr_t wparam,
                                                   std::intptr_t lparam, const ProgressSystemColours& system) {
  switch (message) {
    case kPbmSetRange: {
      // The low word is the minimum and the high word the maximum, both unsigned, so this message
      // can only set ends from 0 to 65535.
      const auto bits = static_cast<std::uint32_t>(lparam);
      return Answer(SetRange(s, static_cast<int>(bits & kWordMask), static_cast<int>(bits >> kWordBits)));
    }
    case kPbmSetRange32:
      return Answer(SetRange(s, IntFromWParam(wparam), IntFromLParam(lparam)));
    case kPbmSetPos:
      return Answer(SetPosition(s, IntFromWParam(wparam)), true);
    case kPbmDeltaPos:
      // The delta is signed, so a negative one moves the bar back.
      return Answer(SetPosition(s, static_cast<std::int64_t>(s.position) + IntFromWParam(wparam)), true);
    case kPbmSetStep: {
      const int old = s.step;
      s.step = IntFromWParam(wparam);
      return Answer(old);
    }
    case kPbmStepIt:
      // Repainted like PBM_SETPOS, so the new position shows at once.
      return Answer(StepIt(s), true);
    case kPbmGetRange: {
      // A nonzero wparam asks for the minimum. The pair that lparam may point to is left for the
      // caller, which fill_range_pair tells.
      ProgressReply r = Answer(wparam != 0 ? s.minimum : s.maximum);
      r.fill_range_pair = true;
      return r;
    }
    case kPbmGetPos:
      return Answer(s.position);
    case kPbmSetBarColor: {
      const Colour old = s.bar_colour;
      s.bar_colour = ColourFromLParam(lparam);
      return Answer(FromColour(old), true);
    }
    case kPbmSetBkColor: {
      const Colour old = s.background_colour;
      s.background_colour = ColourFromLParam(lparam);
      return Answer(FromColour(old), true);
    }
    case kPbmSetMarquee: {
      ProgressReply r = Answer(static_cast<std::intptr_t>(wparam), true);
      // The percentage goes off when the marquee stops as well as when it starts; TPM_SHOWPERCENT
      // has to be sent again to bring it back.
      s.show_percent = 0;
      s.marquee = wparam != 0;
      r.marquee = s.marquee ? ProgressReply::Marquee::kStart : ProgressReply::Marquee::kStop;
      r.marquee_interval_ms = static_cast<std::uint32_t>(lparam);
      return r;
    }
    case TPM_GETBARCOLOR:
      return Answer(FromColour(OrDefault(s.bar_colour, system.highlight)));
    case TPM_GETBKCOLOR:
      return Answer(FromColour(OrDefault(s.background_colour, system.button_face)));
    case TPM_SETTEXTCOLOR: {
      const Colour old = s.text_colour;
      s.text_colour = ColourFromLParam(lparam);
      return Answer(FromColour(old), true);
    }
    case TPM_GETTEXTCOLOR:
      return Answer(FromColour(OrDefault(s.text_colour, system.window_text)));
    case TPM_SETTEXTBKCOLOR: {
      const Colour old = s.text_over_bar_colour;
      s.text_over_bar_colour = ColourFromLParam(lparam);
      return Answer(FromColour(old), true);
    }
    case TPM_GETTEXTBKCOLOR:
      return Answer(FromColour(OrDefault(s.text_over_bar_colour, system.window)));
    case TPM_SHOWPERCENT: {
      const std::uint32_t old = s.show_percent;
      s.show_percent = static_cast<std::uint32_t>(wparam);
      return Answer(static_cast<std::intptr_t>(old), true);
    }
    case TPM_SETTEXTALIGN: {
      const int old = s.text_alignment;
      s.text_alignment = IntFromWParam(wparam);
      return Answer(old, true);
    }
    case TPM_SETMARQUEESIZE:
      s.marquee_block_size = IntFromWParam(wparam);
      // Answers with the new size, where the colour, percent and alignment setters answer with the
      // old value.
      return Answer(s.marquee_block_size, true);
    default:
      // Tells the caller that the message was not handled and the state is unchanged.
      return std::nullopt;
  }
}

void MarqueeBlock::Step(int client_width, int image_width) {
  // Moves one pixel first and then picks the direction for the next step. The comparisons are not
  // for equality, so a block left outside by a shrinking window keeps heading back until it is
  // inside. If the window is too narrow for both margins, the second test wins and the block goes
  // right.
  x += rightwards ? 1 : -1;
  if (x >= client_width - image_width - kMargin) rightwards = false;
  if (x <= kMargin) rightwards = true;
}

}  // namespace zantu
