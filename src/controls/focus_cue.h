#pragma once
// Where the keyboard mode shows the focus on a picture button: a dotted frame
// of alternating dark and light pixels, a little inside its picture, which
// stays visible over any picture. (A check box frames its whole box.)
#include "controls/geometry.h"

namespace zantu {

inline constexpr int kFocusCueInset = 2;

// The frame inside a button's item rectangle; empty when there is no room.
constexpr Rect FocusCueRect(const Rect& item) {
  const Rect cue{item.left + kFocusCueInset, item.top + kFocusCueInset, item.right - kFocusCueInset,
                 item.bottom - kFocusCueInset};
  return cue.IsEmpty() ? Rect{} : cue;
}

static_assert(FocusCueRect({0, 0, 88, 24}) == Rect{2, 2, 86, 22});
static_assert(FocusCueRect({0, 0, 4, 4}).IsEmpty());

}  // namespace zantu
