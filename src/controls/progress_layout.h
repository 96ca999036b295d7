#pragma once
// Where the skinned progress bar draws: the filled part, the rest of the
// track, the marquee block, and the text with its two colours split at the
// edge of the fill. Horizontal bars only.
#include <string>
#include <string_view>
#include <vector>

#include "controls/geometry.h"
#include "controls/progress_state.h"

namespace zantu {

// Pieces of the skin: the track's end caps are this wide, and the fill and the
// marquee block are drawn this far below the top of the track.
inline constexpr int kProgressEndWidth = 4;
inline constexpr int kProgressFillTop = 2;

struct ProgressLayout {
  bool draws = false;  // false for an empty or inverted range: nothing is drawn
  double fraction = 0.0;
  Rect filled;  // A: the fill, or the marquee block
  Rect rest;    // B: right of A, filled white
  Rect before;  // C: left of the marquee block (marquee only), filled white
};

ProgressLayout LayoutProgress(const ProgressState& state, const Rect& client);

// The rounded percentage of a fraction, half up: 0.495 gives 50.
int ProgressPercent(double fraction);

// The window text, followed by "NN%" when the percentage is shown.
std::u16string ProgressText(std::u16string_view window_text, bool show_percent, double fraction);

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Top-left corner of a text of the given extent, by the alignment rule.
Point ProgressTextOrigin(const Rect& client, int text_width, int text_height, int alignment);

// The regions the text is drawn through, in drawing order, each with its
// colour: over_bar regions use the colour for text over the fill.
struct ProgressTextRegion {
  Rect clip;
  bool over_bar = false;
  friend constexpr bool operator==(const ProgressTextRegion&, const ProgressTextRegion&) = default;
};
std::vector<ProgressTextRegion> ProgressTextRegions(const ProgressLayout& layout, bool marquee);

}  // namespace zantu
