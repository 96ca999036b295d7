#pragma once
// Shortening a text to a width with "..." at its end.
#include <functional>
#include <string>
#include <string_view>

namespace zantu {

// Width in pixels of a text, as the device context would draw it.
using MeasureText = std::function<int(std::u16string_view)>;

// The text itself when it is not wider than `width`; otherwise its longest
// prefix (shortened one code unit at a time) that fits with "..." appended,
// followed by "...", or just "..." when no prefix fits.
std::u16string FitWithEllipsis(std::u16string_view text, int width, const MeasureText& measure);

}  // namespace zantu
