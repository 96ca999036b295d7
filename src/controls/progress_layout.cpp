/*
 * Turns a progress position into rectangles and text placement by arithmetic alone. LayoutProgress
 * makes the rectangles, and ProgressTextRegions then reuses them as clips so that the text changes
 * colour exactly at the edge of the fill. Values that leave the range of int are held at its ends.
 */
#include "controls/progress_layout.h"

#include <cmath>
#include <limits>

namespace zantu {
namespace {

// Truncation toward zero that saturates instead of overflowing, for positions
// far outside the range.
int TruncToInt(double value) {
  // Converting NaN or an out-of-range double to int is undefined, so these cases are settled
  // before the cast.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(std::trunc(value));
}

int AddSaturated(int a, int b) {
  const long long sum = static_cast<long long>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

constexpr int kPercent = 100;
constexpr int kHalfPercent = 50;

}  // namespace

ProgressLayout LayoutProgress(const ProgressState& state, const Rect& r) {
  ProgressLayout out;
  if (state.minimum >= state.maximum) return out;
  out.draws = true;
  // Widened before subtracting, since the ends may lie further apart than an int can hold. In
  // marquee mode the fraction can exceed 1.
  out.fraction = static_cast<double>(static_cast<long long>(state.position) - state.minimum) /
                 static_cast<double>(static_cast<long long>(state.maximum) - state.minimum);
  // Range 0 to 200, position 50 and width 300 give 0.25 and an edge 75 pixels from the left.
  const int edge = AddSaturated(r.left, TruncToInt(r.Width() * out.fraction));

  if (!state.marquee) {
    out.filled = {r.left, r.top, edge, r.bottom};
    out.rest = {edge, r.top, r.right, r.bottom};
    return out;
  }

  // Rounds half up: 25 percent of 150 is 37.5 and gives 38.
  const long long block = (static_cast<long long>(r.Width()) * state.marquee_block_size + kHalfPercent) / kPercent;
  const int block_width = block > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                          : block < 0                             ? 0
                                                                  : static_cast<int>(block);
  // The position marks the block's right edge. With width 200, block 40 and edge 20 it spans -20
  // to 20 and is cut to 0 to 20; with edge 220 it is cut to 180 to 200.
  out.filled = {AddSaturated(edge, -block_width), r.top, edge, r.bottom};
  if (out.filled.left > r.left) {
    out.before = {r.left, r.top, out.filled.left, r.bottom};
  } else {
    out.before = {r.left, r.top, r.left, r.bottom};
    out.filled.left = r.left;
  }
  if (out.filled.right < r.right) {
    out.rest = {out.filled.right, r.top, r.right, r.bottom};
  } else {
    out.rest = {r.right, r.top, r.right, r.bottom};
    out.filled.right = r.right;
  }
  return out;
}

int ProgressPercent(double fraction) { return TruncToInt(fraction * kPercent + 0.5); }

std::u16string ProgressText(std::u16string_view window_text, bool show_percent, double fraction) {
  std::u16string text(window_text);
  if (show_percent) {
    for (char c : std::to_string(ProgressPercent(fraction))) text.push_back(static_cast<char16_t>(c));
    text.push_back(u'%');
  }
  return text;
}

Point ProgressTextOrigin(const Rect& r, int cx, int cy, int alignment) {
  constexpr int kLeftInset = 2;
  constexpr int kRightInset = 3;
  Point p;
  if (alignment == kProgressAlignLeft) {
    p.x = r.left + kLeftInset;
  } else if (alignment == kProgressAlignRight) {
    p.x = r.right - cx - kRightInset;
  } else {
    // Also taken for any unknown alignment. A text wider than the bar starts left of it and
    // overhangs on both sides.
    p.x = r.left + (r.right - cx - r.left) / 2;
  }
  p.y = r.top + (r.bottom - cy - r.top) / 2;
  return p;
}

std::vector<ProgressTextRegion> ProgressTextRegions(const ProgressLayout& layout, bool marquee) {
  std::vector<ProgressTextRegion> regions;
  if (marquee) regions.push_back({layout.before, false});
  // Added even when empty, unlike the rest.
  regions.push_back({layout.filled, true});
  if (!layout.rest.IsEmpty()) regions.push_back({layout.rest, false});
  return regions;
}

}  // namespace zantu
