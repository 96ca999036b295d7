/*
 * Decides which picture a button shows, when a key press becomes a click, and where the caption
 * goes; the drawing is left to the caller.
 */
#include "controls/button_state.h"

namespace zantu {

bool ButtonPictureState::MouseMove() {
  if (inside_) return false;
  current_ = ButtonPicture::kHover;
  inside_ = true;
  return true;
}

void ButtonPictureState::MouseLeave() {
  current_ = ButtonPicture::kNormal;
  inside_ = false;
}

bool ButtonKeyPress::KeyDown(ButtonKey key, bool repeat) {
  // While Space is held, Enter begins nothing, and its release does not match held_, so it neither
  // clicks nor ends the press.
  if (key == ButtonKey::kOther || repeat || pressing()) return false;
  held_ = key;
  return true;
}

bool ButtonKeyPress::KeyUp(ButtonKey key) {
  if (key == ButtonKey::kOther || key != held_) return false;
  held_ = ButtonKey::kOther;
  return true;
}

bool ButtonKeyPress::Cancel() {
  // Read before held_ is cleared, as pressing() depends on it.
  const bool was = pressing();
  held_ = ButtonKey::kOther;
  return was;
}

ButtonDrawPlan PlanButtonDraw(int draw_mode) {
  constexpr int kTallCaptionExtra = 35;
  switch (draw_mode) {
    case 0:
      return {true, true, 0};
    case 1:
      return {true, true, kTallCaptionExtra};
    default:
      return {};
  }
}

Rect ButtonCaptionRect(const Rect& item, int cy, int offset_x, int offset_y) {
  Rect r = item;
  r.top = (r.bottom - cy / 2 - cy - r.top) / 2;
  r.left += offset_x;
  r.top += offset_y;
  return r;
}

}  // namespace zantu
