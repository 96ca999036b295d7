#pragma once
// The skinned push button's picture choice and caption placement.
#include "controls/geometry.h"

namespace zantu {

enum class ButtonPicture { kNone, kNormal, kHover, kPressed };

// Which of the three pictures is current, driven by the mouse.
class ButtonPictureState {
 public:
  // The pictures were (re)loaded: the normal one is current.
  void ImagesSet() { current_ = ButtonPicture::kNormal; }

  // A mouse move. Returns false when the mouse was already inside (the move
  // is then swallowed without any repaint); true on entering, which makes the
  // hover picture current: the caller then asks for the leave notification
  // and repaints.
  bool MouseMove();

  // The mouse left: normal picture, no longer inside.
  void MouseLeave();

  // A left button press or release: the pressed picture stays until leaving.
  void Press() { current_ = ButtonPicture::kPressed; }

  // A press by the keyboard ended (clicked or given up): the picture the
  // mouse alone would show.
  void KeyReleased() { current_ = inside_ ? ButtonPicture::kHover : ButtonPicture::kNormal; }

  ButtonPicture current() const { return current_; }
  bool mouse_inside() const { return inside_; }

 private:
  ButtonPicture current_ = ButtonPicture::kNone;
  bool inside_ = false;
};

enum class ButtonKey { kSpace, kEnter, kOther };

// A press of the button by the keyboard, as on a standard push button: Space
// or Enter down shows the pressed picture, the same key up clicks. Only used
// where the keyboard may press the button at all.
class ButtonKeyPress {
 public:
  // A key went down. True when it begins a press: Space or Enter, not held
  // down already (auto-repeat) and no other press going on.
  bool KeyDown(ButtonKey key, bool repeat);
  // A key went up. True when it ends the press that key began: a click.
  bool KeyUp(ButtonKey key);
  // The focus went elsewhere: a press going on ends without a click. True
  // when there was one.
  bool Cancel();
  bool pressing() const { return held_ != ButtonKey::kOther; }

 private:
  ButtonKey held_ = ButtonKey::kOther;
};

// What DrawItem draws for a draw mode: 0 picture then caption; 1 the same
// with the caption rectangle 35 pixels taller; anything else nothing.
struct ButtonDrawPlan {
  bool picture = false;
  bool caption = false;
  int caption_extra_bottom = 0;
};
ButtonDrawPlan PlanButtonDraw(int draw_mode);

// The caption rectangle for a text cy pixels high: the top is computed from
// the rectangle's bottom and top, then both offsets are added.
Rect ButtonCaptionRect(const Rect& item, int text_height, int offset_x, int offset_y);

}  // namespace zantu
