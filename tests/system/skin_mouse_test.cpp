// The wizard under a real mouse: the cursor is moved and the button pressed
// through the system's input (SetCursorPos and SendInput), and what the
// buttons show is read back from the screen and compared with their
// pictures. The disabled language buttons do not react; the window is
// dragged by its background and not by its controls.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

#include "skin_pixels.h"
#include "skin_session.h"

namespace zantu::systest::skin {
namespace {

// Pictures of the buttons: normal, hover, pressed.
struct ButtonPictures {
  int id;
  int normal;
  int hover;
  int pressed;
  int margin;  // compare only this many columns at each side (the caption is in the middle); 0: all
};
constexpr int kCaptionMargin = 8;        // "Previous", "Next" on an 88-pixel picture
constexpr int kBrowseCaptionMargin = 4;  // "Browse..." nearly fills its 62 pixels
constexpr ButtonPictures kEnglish{IDC_LANG_ENGLISH, 168, 169, 169, 0};
constexpr ButtonPictures kGerman{IDC_LANG_GERMAN, 166, 167, 167, 0};
constexpr ButtonPictures kSpanish{IDC_LANG_SPANISH, 170, 171, 171, 0};
constexpr ButtonPictures kFrench{IDC_LANG_FRENCH, 172, 173, 173, 0};
constexpr ButtonPictures kItalian{IDC_LANG_ITALIAN, 174, 165, 165, 0};
constexpr ButtonPictures kBack{IDC_BACK, 187, 188, 189, kCaptionMargin};
constexpr ButtonPictures kNext{IDC_NEXT, 187, 188, 189, kCaptionMargin};
constexpr ButtonPictures kBrowse{IDC_BROWSE, 180, 181, 182, kBrowseCaptionMargin};

// A spot of the window's own surface, client pixels: the header, clear of
// every control.
constexpr POINT kBackgroundSpot{400, 30};
constexpr SIZE kDrag{40, 25};
constexpr int kDragSteps = 5;
constexpr DWORD kPictureTimeoutMs = 5000;

constexpr int kNormalisedSpan = 65536;  // absolute mouse coordinates run over 0..65535

void SendMouse(DWORD flags, POINT at = {}) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  if (flags & MOUSEEVENTF_ABSOLUTE) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // The smallest normalised value that maps back onto the pixel.
    input.mi.dx = static_cast<LONG>((static_cast<long long>(at.x) * kNormalisedSpan + width - 1) / width);
    input.mi.dy = static_cast<LONG>((static_cast<long long>(at.y) * kNormalisedSpan + height - 1) / height);
  }
  SendInput(1, &input, sizeof input);
}

// The cursor to a screen point, with the move the hardware would report.
void MoveMouseTo(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, screen);
}
void PressMouse() { SendMouse(MOUSEEVENTF_LEFTDOWN); }
void ReleaseMouse() { SendMouse(MOUSEEVENTF_LEFTUP); }

// Dragging shows the whole window moving (the Windows default; Wine's own
// default is an outline), so the test can see it follow the mouse before the
// button is let go. Set for programs started afterwards; put back at the end.
class FullWindowDrag {
 public:
  FullWindowDrag() {
    SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &previous_, 0);
    SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, TRUE, nullptr, SPIF_UPDATEINIFILE);
  }
  ~FullWindowDrag() { SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, previous_, nullptr, SPIF_UPDATEINIFILE); }
  FullWindowDrag(const FullWindowDrag&) = delete;
  FullWindowDrag& operator=(const FullWindowDrag&) = delete;

 private:
  BOOL previous_ = FALSE;
};

std::string Describe(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + "x" +
         std::to_string(r.bottom - r.top);
}

class SkinMouseTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(images_.loaded()); }

  POINT OnScreen(POINT client) const {
    ClientToScreen(dialog_, &client);
    return client;
  }
  POINT CentreOf(int id) const {
    RECT r{};
    GetWindowRect(GetDlgItem(dialog_, id), &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  RECT WindowRect() const {
    RECT r{};
    GetWindowRect(dialog_, &r);
    return r;
  }

  // Whether the button's pixels on screen are those of the picture, over
  // the columns that are compared.
  bool Shows(const ButtonPictures& button, int picture_id) {
    const Picture& picture = images_.Png(picture_id);
    RECT r{};
    GetWindowRect(GetDlgItem(dialog_, button.id), &r);
    const ScreenShot shot = CaptureScreen(r);
    const int width = std::min(shot.width, picture.width), height = std::min(shot.height, picture.height);
    if (width <= 0 || height <= 0) return false;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (button.margin && x >= button.margin && x < width - button.margin) continue;
        if (shot.At(x, y) != RgbOf(picture.At(x, y))) return false;
      }
    return true;
  }
  std::string Shown(const ButtonPictures& button) {
    for (int id : {button.normal, button.hover, button.pressed})
      if (Shows(button, id)) return "picture " + std::to_string(id);
    return "none of its pictures";
  }
  // Moves the cursor and remembers where it is meant to be.
  void Move(POINT screen) {
    cursor_ = screen;
    MoveMouseTo(screen);
  }
  // Waits for the picture with the cursor where it is meant to be. The
  // display server echoes each move back to the wizard, sometimes after the
  // next one: the wizard may take the cursor to be where it was before, so
  // the move is made again now and then (not after a press, which no move
  // follows: a move made again there could land after the next one).
  ::testing::AssertionResult WaitForPicture(const ButtonPictures& button, int picture_id) {
    constexpr int kPollsPerMove = 10;
    const bool after_move = picture_id != button.pressed || button.pressed == button.hover;
    int polls = 0;
    const bool shown = WaitUntil(
        [&] {
          if (Shows(button, picture_id)) return true;
          if (after_move && ++polls % kPollsPerMove == 0) MoveMouseTo(cursor_);
          return false;
        },
        kPictureTimeoutMs);
    if (shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "button " << button.id << " shows " << Shown(button) << ", not picture "
                                         << picture_id;
  }
  // The pictures must tell the states apart where they are compared.
  void ExpectDistinct(const ButtonPictures& button) {
    const Picture& normal = images_.Png(button.normal);
    const Picture& hover = images_.Png(button.hover);
    const Picture& pressed = images_.Png(button.pressed);
    ASSERT_FALSE(normal.empty() || hover.empty() || pressed.empty()) << "button " << button.id;
    EXPECT_NE(normal.pixels, hover.pixels) << "button " << button.id;
    if (button.hover != button.pressed) {
      EXPECT_NE(hover.pixels, pressed.pixels) << "button " << button.id;
    }
  }

  // Input is handled in the order it was made: once a later hover shows,
  // every earlier move, press and release has been handled.
  void AfterEarlierInput(const ButtonPictures& button) {
    Move(CentreOf(button.id));
    ASSERT_TRUE(WaitForPicture(button, button.hover));
    Move(OnScreen(kBackgroundSpot));
    ASSERT_TRUE(WaitForPicture(button, button.normal));
  }

  void LanguagePage() {
    for (const ButtonPictures* button : {&kEnglish, &kGerman, &kSpanish, &kFrench, &kItalian}) ExpectDistinct(*button);
    Move(OnScreen(kBackgroundSpot));
    for (const ButtonPictures* button : {&kEnglish, &kGerman, &kSpanish, &kFrench, &kItalian})
      EXPECT_TRUE(WaitForPicture(*button, button->normal));

    Move(CentreOf(kEnglish.id));
    EXPECT_TRUE(WaitForPicture(kEnglish, kEnglish.hover));
    // Leaving for a disabled button: the one left shows normal again, the
    // disabled one does not light up.
    Move(CentreOf(kGerman.id));
    EXPECT_TRUE(WaitForPicture(kEnglish, kEnglish.normal));

    const RECT before = WindowRect();
    for (const auto& [disabled, fence] : {std::pair{&kGerman, &kFrench}, std::pair{&kSpanish, &kItalian}}) {
      SCOPED_TRACE("disabled button " + std::to_string(disabled->id));
      Move(CentreOf(disabled->id));
      PressMouse();
      ReleaseMouse();
      AfterEarlierInput(*fence);
      EXPECT_TRUE(Shows(*disabled, disabled->normal)) << Shown(*disabled);
      EXPECT_EQ(wizard::ShownPage(dialog_), 1);
    }
    EXPECT_EQ(Describe(WindowRect()), Describe(before)) << "a click is no drag";

    // A real click on English chooses it.
    Move(CentreOf(kEnglish.id));
    EXPECT_TRUE(WaitForPicture(kEnglish, kEnglish.hover));
    PressMouse();
    ReleaseMouse();
    ASSERT_TRUE(wizard::WaitForPage(dialog_, 2));
  }

  void NavigationButtons() {
    for (const ButtonPictures* button : {&kBack, &kNext, &kBrowse}) ExpectDistinct(*button);
    Move(OnScreen(kBackgroundSpot));
    for (const ButtonPictures* button : {&kBack, &kNext, &kBrowse})
      EXPECT_TRUE(WaitForPicture(*button, button->normal));

    for (const ButtonPictures* button : {&kBack, &kBrowse}) {
      SCOPED_TRACE("button " + std::to_string(button->id));
      Move(CentreOf(button->id));
      EXPECT_TRUE(WaitForPicture(*button, button->hover));
      PressMouse();
      EXPECT_TRUE(WaitForPicture(*button, button->pressed));
      // Released away from the button: no click.
      Move(OnScreen(kBackgroundSpot));
      ReleaseMouse();
      AfterEarlierInput(kNext);
      EXPECT_EQ(wizard::ShownPage(dialog_), 3);
      // In and out once more: normal again.
      Move(CentreOf(button->id));
      EXPECT_TRUE(WaitForPicture(*button, button->hover));
      Move(OnScreen(kBackgroundSpot));
      EXPECT_TRUE(WaitForPicture(*button, button->normal));
    }
    // Nothing was opened by a click.
    for (HWND window : ProcessWindows(run_->process().id()))
      if (window != dialog_) {
        EXPECT_FALSE(IsWindowVisible(window)) << wizard::Narrow(ControlText(window));
      }
  }

  // Presses at `from` and moves by `by` in steps, the button held.
  void PressAndMove(POINT from, SIZE by) {
    Move(from);
    PressMouse();
    for (int step = 1; step <= kDragSteps; ++step)
      Move({from.x + by.cx * step / kDragSteps, from.y + by.cy * step / kDragSteps});
  }

  bool IsAt(const RECT& where) const {
    const RECT now = WindowRect();
    return EqualRect(&where, &now) != FALSE;
  }
  // Whether the window comes to rest at `where` while the cursor is held at
  // `cursor`. The display server echoes each move of the cursor back to the
  // wizard, sometimes after a later move and placed by where the window was
  // before: the window may stop short, so the last move is made again.
  bool ComesToRestAt(const RECT& where) const {
    constexpr DWORD kLookIntervalMs = 100;
    return WaitUntil(
        [&] {
          if (!IsAt(where)) {
            MoveMouseTo(cursor_);
            return false;
          }
          Sleep(kLookIntervalMs);  // the pause between two looks; the wait is bounded by the condition
          return IsAt(where);
        },
        kPictureTimeoutMs);
  }

  void Dragging() {
    ASSERT_EQ(ChildWindowFromPointEx(dialog_, kBackgroundSpot, CWP_SKIPINVISIBLE), dialog_);
    RECT before = WindowRect();
    RECT moved = before;
    OffsetRect(&moved, kDrag.cx, kDrag.cy);
    const POINT from = OnScreen(kBackgroundSpot);
    PressAndMove(from, kDrag);
    const bool followed = ComesToRestAt(moved);
    ReleaseMouse();
    EXPECT_TRUE(followed) << "the window is at " << Describe(WindowRect()) << ", not " << Describe(moved);
    AfterEarlierInput(kNext);
    EXPECT_EQ(Describe(WindowRect()), Describe(moved)) << "after the release";

    for (int control : {IDC_FOLDER, IDC_ACCEPT}) {
      SCOPED_TRACE("dragging on control " + std::to_string(control));
      before = WindowRect();
      PressAndMove(CentreOf(control), kDrag);
      ReleaseMouse();
      AfterEarlierInput(kNext);
      EXPECT_EQ(Describe(WindowRect()), Describe(before));
    }
    // Pressed on and released away from it: the box keeps its check.
    EXPECT_TRUE(wizard::Checked(dialog_, IDC_ACCEPT));
    EXPECT_EQ(wizard::ShownPage(dialog_), 3);
  }

  InstallerImages images_;
  std::unique_ptr<WizardRun> run_;
  HWND dialog_ = nullptr;
  POINT cursor_{};
};

TEST_F(SkinMouseTest, PicturesFollowTheMouseDisabledButtonsDoNotAndTheBackgroundDrags) {
  const FullWindowDrag full_window_drag;
  PackageServer server(std::string(kHeldPackageSize, 'p'), /*held=*/true);
  run_ = std::make_unique<WizardRun>(L"skin_mouse");
  dialog_ = run_->Start(server);
  ASSERT_NE(dialog_, nullptr);
  ASSERT_TRUE(wizard::WaitForPage(dialog_, 1));
  LanguagePage();
  if (HasFatalFailure()) return;

  server.Release();
  ASSERT_TRUE(wizard::WaitForPage(dialog_, 3));
  NavigationButtons();
  if (HasFatalFailure()) return;
  Dragging();
}

}  // namespace
}  // namespace zantu::systest::skin
