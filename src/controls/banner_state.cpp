/*
 * Holds the fade's state and computes colours and text positions without touching a window. Begin
 * starts a fade and Step, called once per timer tick, ends it; until then Begin refuses further
 * requests.
 */
#include "controls/banner_state.h"

#include <cmath>

namespace zantu {
namespace {

constexpr int kByte = 256;
constexpr int kGreyBase = 120;
constexpr double kAccentRedBase = 35;
constexpr double kAccentGreenBase = 83;
constexpr double kAccentSlope = 1.5;
constexpr int kAccentBlueBase = 128;

constexpr int kTitleHeight = 20;
constexpr int kFirstTextTop = 25;
constexpr int kSecondTextTop = 40;
constexpr int kSecondLineShift = 18;

// The % of a negative number is negative or zero in C++, so 256 is added and the remainder taken
// again: -1 gives 255.
int Mod256(long long v) { return static_cast<int>(((v % kByte) + kByte) % kByte); }

}  // namespace

bool BannerFade::Begin(std::size_t item_count) {
  if (!ready_) return false;
  transparency_ = kBannerInvisible;
  ready_ = false;
  // With two banners, successive fades show the first, the second, none, then the first again.
  if (!current_) {
    if (item_count > 0) current_ = 0;
  } else if (*current_ + 1 < item_count) {
    current_ = *current_ + 1;
  } else {
    current_.reset();
  }
  return true;
}

bool BannerFade::Step() {
  transparency_ -= kBannerFadeStep;
  // From 100 the ticks give 90, 80, 70 and 60; the fifth reaches 50 and jumps to 0.
  if (transparency_ > kBannerOpaqueBelow) return false;
  transparency_ = 0;
  ready_ = true;
  return true;
}

BannerColours BannerColoursAt(int t) {
  const int g = Mod256(static_cast<long long>(t) + kGreyBase);
  // At 100 the accent's red is 35 + 150 = 185, at 0 it is 35.
  const auto accent = [t](double base) { return Mod256(static_cast<long long>(std::trunc(base + kAccentSlope * t))); };
  return {Rgb(g, g, g),
          Rgb(accent(kAccentRedBase), accent(kAccentGreenBase), Mod256(static_cast<long long>(t) + kAccentBlueBase))};
}

BannerTextRects LayoutBannerTexts(const Rect& r, int offset, std::u16string_view first_text) {
  const int left = r.left + kBannerPictureWidth;
  const int top = r.top + offset;
  const int shift = first_text.find(u"\r\n") != std::u16string_view::npos ? kSecondLineShift : 0;
  return {{left, top, r.right, top + kTitleHeight},
          {left, top + kFirstTextTop, r.right, r.bottom},
          {left, top + kSecondTextTop + shift, r.right, r.bottom}};
}

}  // namespace zantu
