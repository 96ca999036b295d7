/*
 * Turns styles, colours and font sizes into the plain values that drawing code hands to GDI. The
 * functions keep no state between calls, so they can be called in any order. Out-of-range input
 * gets a usable result or nullopt rather than an error.
 */
#include "controls/label_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zantu {
namespace {

constexpr int kMaxBands = 100;
constexpr int kFixedShift = 8;  // 8.8 fixed point
// An inch has 72 points, and each point is ten tenths.
constexpr int kTenthsPerInch = 720;

struct PresetRow {
  int number;
  LabelPreset preset;
};

constexpr std::array<PresetRow, 7> kPresets{{
    {1, {14, true, Rgb(61, 107, 150)}},
    {2, {8, false, Rgb(100, 100, 100)}},
    {3, {9, false, Rgb(30, 78, 123)}},
    {4, {8, true, Rgb(100, 100, 100)}},
    {5, {8, true, Rgb(17, 58, 114)}},
    {6, {8, std::nullopt, Rgb(77, 82, 83)}},
    {7, {10, std::nullopt, Rgb(77, 82, 83)}},
}};
static_assert(kPresets.front().number == 1 && kPresets.back().number == 7);

bool HasLineBreak(std::u16string_view text) { return text.find(u"\r\n") != std::u16string_view::npos; }

}  // namespace

std::uint32_t LabelTextFormat(std::uint32_t style, std::u16string_view text) {
  using namespace text_format;
  std::uint32_t format = 0;
  switch (style & static_style::kTypeMask) {
    case static_style::kCentre:
      format = kCentre | kWordBreak;
      break;
    case static_style::kRight:
      format = kRight | kWordBreak;
      break;
    case static_style::kLeftNoWordWrap:
      format = kLeft;
      break;
    default:
      format = kLeft | kWordBreak;
      break;
  }
  if (text.find(u'\t') != std::u16string_view::npos) format |= kExpandTabs;
  // Replaces the format built above, so its alignment, word break and tab expansion are dropped.
  // DT_VCENTER works only with DT_SINGLELINE, so text with a CR LF is centred across only.
  if (style & static_style::kCentreImage) {
    format = HasLineBreak(text) ? kCentre : (kCentre | kSingleLine | kVerticalCentre);
  }
  return format;
}

std::vector<GradientBand> GradientBands(const Rect& rect, Colour from, Colour to) {
  const int width = rect.Width();
  // The lower limit of one keeps an empty rectangle from dividing by zero.
  const int bands = std::max(std::min(width, kMaxBands), 1);
  // The last band takes the remainder: a width of 250 gives 99 bands of 2 pixels and a last one of
  // 52.
  const int band_width = width / bands;
  const auto step = [bands](int a, int b) { return ((b - a) * (1 << kFixedShift)) / bands; };
  const int dr = step(RedOf(from), RedOf(to));
  const int dg = step(GreenOf(from), GreenOf(to));
  const int db = step(BlueOf(from), BlueOf(to));
  int r = RedOf(from) << kFixedShift;
  int g = GreenOf(from) << kFixedShift;
  int b = BlueOf(from) << kFixedShift;

  std::vector<GradientBand> out;
  out.reserve(static_cast<std::size_t>(bands));
  for (int i = 0; i < bands; ++i) {
    const int left = rect.left + i * band_width;
    const int right = i + 1 == bands ? rect.right : left + band_width;
    out.push_back({left, right, Rgb(r >> kFixedShift, g >> kFixedShift, b >> kFixedShift)});
    r += dr;
    g += dg;
    b += db;
  }
  return out;
}

std::optional<LabelPreset> FindLabelPreset(int preset) {
  for (const PresetRow& row : kPresets) {
    if (row.number == preset) return row.preset;
  }
  return std::nullopt;
}

int PointFontHeight(int tenths, int dots_per_inch) {
  // MulDiv's rounding: half away from zero.
  const long long product = static_cast<long long>(tenths) * dots_per_inch;
  // For example, 80 tenths at 96 dots per inch give (7680 + 360) / 720 = 11, returned as -11.
  const long long rounded = (product + (product >= 0 ? kTenthsPerInch / 2 : -kTenthsPerInch / 2)) / kTenthsPerInch;
  return -static_cast<int>(rounded < 0 ? -rounded : rounded);
}

}  // namespace zantu
