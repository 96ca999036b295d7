#pragma once
// The banner board's fade and layout rules: which banner is current, how
// transparent it is, the text colours at each step and where the texts go.
#include <cstddef>
#include <optional>
#include <string_view>

#include "controls/geometry.h"

namespace zantu {

inline constexpr int kBannerFadeIntervalMs = 40;
inline constexpr int kBannerInvisible = 100;
inline constexpr int kBannerFadeStep = 10;
inline constexpr int kBannerOpaqueBelow = 50;  // at or below this the fade jumps to opaque
inline constexpr int kBannerPictureWidth = 113;

class BannerFade {
 public:
  // A request for the next banner. Returns false (and changes nothing) while
  // a fade runs; otherwise starts a fade from invisible and moves to the next
  // of item_count banners: from none to the first, past the last to none.
  [[nodiscard]] bool Begin(std::size_t item_count);

  // One fade step. Returns true when the fade has ended (the banner is opaque
  // and the timer is to be stopped).
  bool Step();

  // The banners were removed: nothing is current. A running fade goes on.
  void Clear() { current_.reset(); }

  std::optional<std::size_t> current() const { return current_; }
  int transparency() const { return transparency_; }
  bool ready() const { return ready_; }

 private:
  std::optional<std::size_t> current_;
  int transparency_ = 0;
  bool ready_ = true;
};

struct BannerColours {
  Colour grey = 0;    // title and second text
  Colour accent = 0;  // first text
};
BannerColours BannerColoursAt(int transparency);

struct BannerTextRects {
  Rect title;
  Rect first;
  Rect second;
};
// The three text rectangles right of the picture. The second text moves a
// further 18 pixels down when the first has more than one line (contains CR
// LF).
BannerTextRects LayoutBannerTexts(const Rect& client, int top_offset, std::u16string_view first_text);

}  // namespace zantu
