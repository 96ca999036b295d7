#pragma once
// Where the keyboard mode shows the focus: a dotted frame of alternating dark
// and light pixels, which stays visible over any picture. A picture button
// draws it inside its own picture; a check box too small to hold one is
// framed on the dialog's background around it.
#include "controls/geometry.h"

namespace zantu {

inline constexpr int kFocusCueInset = 2;     // inside a picture button
inline constexpr int kFocusFrameMargin = 2;  // around a check box

// The frame inside a button's item rectangle; empty when there is no room.
constexpr Rect FocusCueRect(const Rect& item) {
  const Rect cue{item.left + kFocusCueInset, item.top + kFocusCueInset, item.right - kFocusCueInset,
                 item.bottom - kFocusCueInset};
  return cue.IsEmpty() ? Rect{} : cue;
}

// The frame around a control's rectangle, in the parent's coordinates.
constexpr Rect FocusFrameAround(const Rect& control) {
  return {control.left - kFocusFrameMargin, control.top - kFocusFrameMargin, control.right + kFocusFrameMargin,
          control.bottom + kFocusFrameMargin};
}

static_assert(FocusCueRect({0, 0, 88, 24}) == Rect{2, 2, 86, 22});
static_assert(FocusCueRect({0, 0, 4, 4}).IsEmpty());
static_assert(FocusFrameAround({73, 355, 87, 370}) == Rect{71, 353, 89, 372});

}  // namespace zantu
