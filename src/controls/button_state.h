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

  ButtonPicture current() const { return current_; }
  bool mouse_inside() const { return inside_; }

 private:
  ButtonPicture current_ = ButtonPicture::kNone;
  bool inside_ = false;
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
