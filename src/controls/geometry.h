#pragma once
// Pixel rectangles and colour references as the skinned controls compute
// them. Rect has the Win32 RECT layout (right and bottom exclusive) and
// colours are COLORREF values (0x00BBGGRR), so the Windows side passes both
// through unchanged.
#include <cstdint>

namespace zantu {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

using Colour = std::uint32_t;

constexpr Colour Rgb(int red, int green, int blue) {
  return static_cast<Colour>(red & 0xFF) | (static_cast<Colour>(green & 0xFF) << 8) |
         (static_cast<Colour>(blue & 0xFF) << 16);
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// CLR_DEFAULT: "no colour chosen, use the system's".
constexpr Colour kDefaultColour = 0xFF000000u;

}  // namespace zantu
