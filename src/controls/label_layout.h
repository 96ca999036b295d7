#pragma once
// Decisions of the text label that need no window: the DrawText format for a
// static style and text, the bands of the gradient background, the label
// style presets and the height of a point-sized font.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "controls/geometry.h"

namespace zantu {

// DrawText format flags (DT_*), with the values of winuser.h.
namespace text_format {
inline constexpr std::uint32_t kLeft = 0x00;
inline constexpr std::uint32_t kCentre = 0x01;
inline constexpr std::uint32_t kRight = 0x02;
inline constexpr std::uint32_t kVerticalCentre = 0x04;
inline constexpr std::uint32_t kWordBreak = 0x10;
inline constexpr std::uint32_t kSingleLine = 0x20;
inline constexpr std::uint32_t kExpandTabs = 0x40;
}  // namespace text_format

// Static control styles (SS_*) the format depends on.
namespace static_style {
inline constexpr std::uint32_t kTypeMask = 0x1F;
inline constexpr std::uint32_t kCentre = 0x01;
inline constexpr std::uint32_t kRight = 0x02;
inline constexpr std::uint32_t kLeftNoWordWrap = 0x0C;
inline constexpr std::uint32_t kCentreImage = 0x200;
}  // namespace static_style

// The format a label draws its text with, from its window style and text.
std::uint32_t LabelTextFormat(std::uint32_t style, std::u16string_view text);

struct GradientBand {
  int left = 0;
  int right = 0;  // exclusive; the bands cover the rectangle without gaps
  Colour colour = 0;
  friend constexpr bool operator==(const GradientBand&, const GradientBand&) = default;
};

// Left to right bands from `from` to `to`: min(width, 100) bands (at least
// one) of width / bands pixels, the last one reaching the right edge; each
// band's colour steps by (to - from) / bands per channel in 8.8 fixed point.
std::vector<GradientBand> GradientBands(const Rect& rect, Colour from, Colour to);

struct LabelPreset {
  int points = 0;
  std::optional<bool> bold;  // nullopt keeps the weight
  Colour colour = 0;
};

// The presets of ApplyLabelStyle, 1 to 7; nullopt for any other number (which
// applies only the transparency and the face).
std::optional<LabelPreset> FindLabelPreset(int preset);

// lfHeight of a font of `tenths` tenths of a point at `dots_per_inch`:
// negative, so the size is the character height.
int PointFontHeight(int tenths, int dots_per_inch);

}  // namespace zantu
