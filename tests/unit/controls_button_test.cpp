/*
 * Checks the button's logic apart from its window: which picture shows, when a key press counts as
 * a click, what a draw mode paints and where the caption goes. ButtonPictureState follows mouse
 * and key events and holds the current picture, while ButtonKeyPress only decides whether a key
 * down and up belong together. The two share no state, so a key press has to be reported to both
 * of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "controls/button_state.h"

namespace zantu {
namespace {

// MouseMove returns true only for the move that enters the button. It then stays false until
// MouseLeave resets mouse_inside, after which the next move counts as entering again. Before
// ImagesSet there is no picture at all.
TEST(ButtonPictureState, HoverOnEnteringOnlyOnce) {
  ButtonPictureState s;
  EXPECT_EQ(s.current(), ButtonPicture::kNone);
  s.ImagesSet();
  EXPECT_EQ(s.current(), ButtonPicture::kNormal);
  EXPECT_TRUE(s.MouseMove());
  EXPECT_EQ(s.current(), ButtonPicture::kHover);
  EXPECT_FALSE(s.MouseMove());
  EXPECT_FALSE(s.MouseMove());
  s.MouseLeave();
  EXPECT_EQ(s.current(), ButtonPicture::kNormal);
  EXPECT_FALSE(s.mouse_inside());
  EXPECT_TRUE(s.MouseMove());
}

TEST(ButtonPictureState, PressedStaysAfterTheReleaseUntilLeaving) {
  ButtonPictureState s;
  s.ImagesSet();
  ASSERT_TRUE(s.MouseMove());
  // Press is called for the button going down and for it coming up, so the release does not bring
  // the hover picture back; only MouseLeave ends the pressed one.
  s.Press();  // down
  s.Press();  // up
  EXPECT_FALSE(s.MouseMove());
  EXPECT_EQ(s.current(), ButtonPicture::kPressed);
  s.MouseLeave();
  EXPECT_EQ(s.current(), ButtonPicture::kNormal);
}

// The keyboard mode's press: down shows the pressed picture, the same key up
// clicks, once; auto-repeat, other keys and a second key change nothing.
TEST(ButtonKeyPress, TheSameKeyUpClicksOnce) {
  using K = ButtonKey;
  // One key event and the answer expected from KeyDown or KeyUp, whichever `down` selects.
  struct Step {
    bool down;  // false: up
    K key;
    bool repeat;
    bool answer;  // KeyDown: a press begins; KeyUp: a click
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In the case with another key, space begins the press, so enter down is refused and enter up is
  // no click, yet space up still clicks. A repeat without a first down begins nothing, so the up
  // after it gives no click.
  const Case cases[] = {
      {"space", {{true, K::kSpace, false, true}, {false, K::kSpace, false, true}}},
      {"enter", {{true, K::kEnter, false, true}, {false, K::kEnter, false, true}}},
      {"held space repeats, one click",
       {{true, K::kSpace, false, true},
        {true, K::kSpace, true, false},
        {true, K::kSpace, true, false},
        {false, K::kSpace, false, true}}},
      {"an up without its down", {{false, K::kSpace, false, false}, {false, K::kEnter, false, false}}},
      {"another key up does not end the press",
       {{true, K::kSpace, false, true},
        {true, K::kEnter, false, false},
        {false, K::kEnter, false, false},
        {false, K::kSpace, false, true}}},
      {"other keys", {{true, K::kOther, false, false}, {false, K::kOther, false, false}}},
      {"a repeat that arrives first", {{true, K::kSpace, true, false}, {false, K::kSpace, false, false}}},
  };
  for (const Case& c : cases) {
    ButtonKeyPress press;
    for (const Step& step : c.steps) {
      const bool answer = step.down ? press.KeyDown(step.key, step.repeat) : press.KeyUp(step.key);
      EXPECT_EQ(answer, step.answer) << c.name;
    }
    // Whatever the events were, no press may be left over, or a later key up could click by
    // itself.
    EXPECT_FALSE(press.pressing()) << c.name;
  }
}

TEST(ButtonKeyPress, LosingTheFocusEndsThePressWithoutAClick) {
  ButtonKeyPress press;
  // Cancel tells whether there was a press to end, so it is false on an idle object.
  EXPECT_FALSE(press.Cancel());
  ASSERT_TRUE(press.KeyDown(ButtonKey::kSpace, false));
  EXPECT_TRUE(press.Cancel());
  EXPECT_FALSE(press.KeyUp(ButtonKey::kSpace));
}

TEST(ButtonPictureState, AKeyPressEndsOnThePictureTheMouseWouldShow) {
  ButtonPictureState s;
  s.ImagesSet();
  s.Press();
  // Unlike the second Press of a mouse click, KeyReleased leaves the pressed picture at once: for
  // hover if the mouse is inside, otherwise for normal.
  s.KeyReleased();
  EXPECT_EQ(s.current(), ButtonPicture::kNormal);
  ASSERT_TRUE(s.MouseMove());
  s.Press();
  s.KeyReleased();
  EXPECT_EQ(s.current(), ButtonPicture::kHover);
}

// Mode 1 differs from mode 0 only in the 35 pixels added at the bottom for the caption. Other
// numbers, negative ones included, draw neither picture nor caption.
TEST(ButtonDrawPlan, ModesZeroAndOneDrawOthersNothing) {
  const ButtonDrawPlan zero = PlanButtonDraw(0);
  EXPECT_TRUE(zero.picture && zero.caption);
  EXPECT_EQ(zero.caption_extra_bottom, 0);
  const ButtonDrawPlan one = PlanButtonDraw(1);
  EXPECT_TRUE(one.picture && one.caption);
  EXPECT_EQ(one.caption_extra_bottom, 35);
  for (int mode : {2, -1, 7}) {
    const ButtonDrawPlan none = PlanButtonDraw(mode);
    EXPECT_FALSE(none.picture || none.caption) << mode;
  }
}

TEST(ButtonCaptionRect, TopFromBottomAndTextHeightThenOffsets) {
  // (26 - 6 - 13 - 0) / 2 = 3, then the navigation buttons' offset y of 2.
  EXPECT_EQ(ButtonCaptionRect(Rect{0, 0, 88, 26}, 13, 0, 2), (Rect{0, 5, 88, 26}));
  // Halves toward zero, also for a negative numerator: -11 / 2 = -5.
  EXPECT_EQ(ButtonCaptionRect(Rect{0, 0, 48, 8}, 13, 0, 20), (Rect{0, 15, 48, 8}));
  // The rectangle's top is the last term subtracted: (40 - 6 - 15 - 10) / 2 = 4, with 9 halved
  // toward zero. The x offset moves only the left edge, 3 + 4 = 7; right and bottom stay.
  EXPECT_EQ(ButtonCaptionRect(Rect{3, 10, 50, 40}, 15, 4, 0), (Rect{7, 4, 50, 40}));
}

}  // namespace
}  // namespace zantu
