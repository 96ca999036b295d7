// PngButton on a real button window: its pictures follow the mouse, its
// caption colour follows the enabled state, and the keyboard does nothing
// unless the keyboard mode is on: then Space and Enter press it and the focus
// shows.
#include "controls/png_button_win.h"
#include "controls_fixture.h"

namespace zantu::controls_test {
namespace {

constexpr int kButtonId = 1000;
constexpr int kX = 20;
constexpr int kY = 30;
constexpr int kWidth = 88;
constexpr int kHeight = 26;
constexpr int kNormalId = 401;
constexpr int kHoverId = 402;
constexpr int kPressedId = 403;
constexpr COLORREF kNormal = RGB(10, 10, 10);
constexpr COLORREF kHover = RGB(0, 0, 120);
constexpr COLORREF kPressed = RGB(120, 0, 0);
constexpr COLORREF kCaption = RGB(240, 240, 240);
constexpr COLORREF kDisabledCaption = RGB(170, 170, 170);

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module_.get());
    window_ = host_.AddChild(L"BUTTON", L"Next", BS_PUSHBUTTON | WS_TABSTOP, kButtonId, kX, kY, kWidth, kHeight);
    ASSERT_TRUE(button_.Attach(window_));
    const UseResourceModule use(module_.get());
    ASSERT_TRUE(button_.SetImages(kNormalId, kHoverId, kPressedId));
    button_.font_description().lfWeight = FW_BOLD;
    ASSERT_TRUE(button_.RecreateFont());
    button_.set_text_colour(kCaption);
    button_.set_text_offset_y(2);
    SetCursorPos(0, 0);
    Pump();
  }

  // The button's picture as it paints itself now.
  COLORREF PictureColour() {
    Canvas canvas(kWidth, kHeight);
    Render(window_, canvas);
    return canvas.Pixel(1, 1);
  }
  void MoveMouseTo(int x, int y) {
    SetCursorPos(x, y);
    // SetCursorPos alone does not move the mouse in every environment; the
    // move message is what the button reacts to.
    POINT client{x, y};
    ScreenToClient(window_, &client);
    RECT r{};
    GetClientRect(window_, &r);
    if (PtInRect(&r, client)) SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
    Pump();
  }
  POINT Inside() const { return {HostWindow::kLeft + kX + kWidth / 2, HostWindow::kTop + kY + kHeight / 2}; }
  bool ButtonClicked() const { return Clicks() > 0; }
  int Clicks() const {
    int clicks = 0;
    for (WPARAM w : Log().commands) clicks += LOWORD(w) == kButtonId && HIWORD(w) == BN_CLICKED;
    return clicks;
  }
  // The dialog code the button answers for a key, as IsDialogMessage asks it.
  LRESULT DialogCodeFor(WPARAM key) const {
    MSG message{window_, WM_KEYDOWN, key, 0, 0, {}};
    return SendMessageW(window_, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&message));
  }

  PngModule module_{{{kNormalId, SolidPng(kWidth, kHeight, Opaque(kNormal))},
                     {kHoverId, SolidPng(kWidth, kHeight, Opaque(kHover))},
                     {kPressedId, SolidPng(kWidth, kHeight, Opaque(kPressed))}}};
  HostWindow host_;
  HWND window_ = nullptr;
  PngButton button_;
};

TEST_F(ButtonTest, AttachingMakesAnOwnerDrawnNotifyingButton) {
  const auto style = GetWindowLongPtrW(window_, GWL_STYLE);
  EXPECT_EQ(style & BS_TYPEMASK, BS_OWNERDRAW);
  EXPECT_TRUE(style & BS_NOTIFY);
  EXPECT_EQ(PictureColour(), kNormal);
  EXPECT_GT(Log().draw_items, 0);
}

TEST_F(ButtonTest, HoverOnEnteringPressedUntilLeavingNormalAfterwards) {
  const POINT inside = Inside();
  MoveMouseTo(inside.x, inside.y);
  EXPECT_EQ(button_.current_picture(), ButtonPicture::kHover);
  EXPECT_EQ(PictureColour(), kHover);

  // A further move inside is swallowed: nothing is invalidated.
  ValidateRect(window_, nullptr);
  SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(window_, &update, FALSE));

  SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
  EXPECT_EQ(PictureColour(), kPressed);
  SendMessageW(window_, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
  Pump();
  EXPECT_TRUE(ButtonClicked());
  EXPECT_EQ(PictureColour(), kPressed);
  MoveMouseTo(inside.x + 3, inside.y);
  EXPECT_EQ(PictureColour(), kPressed);

  MoveMouseTo(HostWindow::kLeft + 400, HostWindow::kTop + 200);
  ASSERT_TRUE(systest::WaitUntil([&] { return button_.current_picture() == ButtonPicture::kNormal; }, 5000))
      << "no mouse-leave notification";
  EXPECT_EQ(PictureColour(), kNormal);
  EXPECT_FALSE(button_.current_picture() == ButtonPicture::kHover);
}

TEST_F(ButtonTest, TheKeyboardDoesNotClick) {
  SetFocus(window_);
  SendMessageW(window_, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageW(window_, WM_KEYUP, VK_SPACE, 0);
  Pump();
  EXPECT_FALSE(ButtonClicked());
  EXPECT_EQ(PictureColour(), kNormal);
}

// In the keyboard mode Space and Enter work as on a standard push button: the
// pressed picture on key down, one click on key up, none for auto-repeat or a
// press given up when the focus leaves.
TEST_F(ButtonTest, InTheKeyboardModeSpaceAndEnterPressIt) {
  constexpr LPARAM kRepeat = 1 << 30;
  button_.set_keyboard_mode(true);
  SetFocus(window_);
  for (const WPARAM key : {VK_SPACE, VK_RETURN}) {
    Log().commands.clear();
    SendMessageW(window_, WM_KEYDOWN, key, 0);
    EXPECT_EQ(PictureColour(), kPressed) << key;
    SendMessageW(window_, WM_KEYDOWN, key, kRepeat);
    EXPECT_EQ(Clicks(), 0) << key;
    SendMessageW(window_, WM_KEYUP, key, 0);
    Pump();
    EXPECT_EQ(Clicks(), 1) << key;
    EXPECT_EQ(PictureColour(), kNormal) << key;
  }

  Log().commands.clear();
  SendMessageW(window_, WM_KEYDOWN, VK_SPACE, 0);
  SetFocus(host_.hwnd());
  SendMessageW(window_, WM_KEYUP, VK_SPACE, 0);
  Pump();
  EXPECT_EQ(Clicks(), 0) << "the focus left before the key was released";
  EXPECT_EQ(PictureColour(), kNormal);
}

// The dialog manager gives Enter to the focused button only in the keyboard
// mode; off it goes to the dialog's default handling as before.
TEST_F(ButtonTest, EnterIsTheButtonsOwnInTheKeyboardModeOnly) {
  EXPECT_EQ(DialogCodeFor(VK_RETURN) & DLGC_WANTMESSAGE, 0);
  button_.set_keyboard_mode(true);
  EXPECT_NE(DialogCodeFor(VK_RETURN) & DLGC_WANTMESSAGE, 0);
  EXPECT_EQ(DialogCodeFor(VK_TAB) & DLGC_WANTMESSAGE, 0);
}

// The focused button draws the cue, a frame two pixels inside it of
// alternating black and white, over its picture; unfocused, or with the
// keyboard mode off, the picture shows there.
TEST_F(ButtonTest, TheFocusCueShowsInTheKeyboardModeOnly) {
  const auto cue_at = [&](int x, int y) {
    Canvas canvas(kWidth, kHeight);
    Render(window_, canvas);
    return canvas.Pixel(x, y);
  };
  SetFocus(window_);
  Pump();
  EXPECT_EQ(cue_at(2, 2), kNormal);
  button_.set_keyboard_mode(true);
  const COLORREF corner = cue_at(2, 2);
  const COLORREF next = cue_at(3, 2);
  EXPECT_TRUE(corner == RGB(0, 0, 0) || corner == RGB(255, 255, 255)) << std::hex << corner;
  EXPECT_TRUE(next == RGB(0, 0, 0) || next == RGB(255, 255, 255)) << std::hex << next;
  EXPECT_NE(corner, next) << "the frame alternates";
  EXPECT_EQ(cue_at(1, 1), kNormal) << "outside the frame";
  EXPECT_EQ(cue_at(4, 4), kNormal) << "inside the frame";
  SetFocus(host_.hwnd());
  Pump();
  EXPECT_EQ(cue_at(2, 2), kNormal);
}

TEST_F(ButtonTest, CaptionColourFollowsTheEnabledState) {
  Canvas enabled(kWidth, kHeight);
  Render(window_, enabled);
  EXPECT_TRUE(enabled.Contains(kCaption, 0, 0, kWidth, kHeight));
  EXPECT_FALSE(enabled.Contains(kDisabledCaption, 0, 0, kWidth, kHeight));

  EnableWindow(window_, FALSE);
  Canvas disabled(kWidth, kHeight);
  Render(window_, disabled);
  EXPECT_TRUE(disabled.Contains(kDisabledCaption, 0, 0, kWidth, kHeight));
  EXPECT_FALSE(disabled.Contains(kCaption, 0, 0, kWidth, kHeight));
  EXPECT_EQ(disabled.Pixel(1, 1), kNormal);  // the picture does not change

  // A disabled button gets no mouse input and keeps its picture.
  const POINT inside = Inside();
  SetCursorPos(inside.x, inside.y);
  Pump();
  EXPECT_EQ(button_.current_picture(), ButtonPicture::kNormal);
}

TEST_F(ButtonTest, DrawModeTwoPaintsNothing) {
  button_.set_draw_mode(2);
  Canvas canvas(kWidth, kHeight, RGB(255, 0, 255));
  Render(window_, canvas);
  const Canvas untouched(kWidth, kHeight, RGB(255, 0, 255));
  EXPECT_EQ(canvas.Pixels(), untouched.Pixels());
}

TEST(PngButton, MissingPictureFailsButTheOthersLoad) {
  const PngModule module({{kNormalId, SolidPng(kWidth, kHeight, Opaque(kNormal))},
                          {kPressedId, SolidPng(kWidth, kHeight, Opaque(kPressed))}});
  HostWindow host;
  HWND window = host.AddChild(L"BUTTON", L"", BS_PUSHBUTTON, kButtonId, kX, kY, kWidth, kHeight);
  PngButton button;
  ASSERT_TRUE(button.Attach(window));
  const UseResourceModule use(module.get());
  EXPECT_FALSE(button.SetImages(kNormalId, kHoverId, kPressedId));
  Canvas canvas(kWidth, kHeight);
  Render(window, canvas);
  EXPECT_EQ(canvas.Pixel(1, 1), kNormal);
}

}  // namespace
}  // namespace zantu::controls_test
