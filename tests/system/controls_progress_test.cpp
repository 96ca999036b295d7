// The skinned progress bar on a real progress-bar window: its messages, sent
// as the workers send them, and its picture.
#include <thread>

#include "controls/text_progress_ctrl_win.h"
#include "controls_fixture.h"

namespace zantu::controls_test {
namespace {

// Runs a skinned progress bar on a live PROGRESS_CLASSW window. The fixture packs solid-colour
// pictures into a resource module, creates the bar inside a host window and attaches
// CTextProgressCtrl, which then answers the messages the tests send. Results are read from the
// messages' return values, from a Canvas the window is rendered into, and from the screen itself
// where the moment of painting matters. Track, ends, fill and marquee block differ in colour, so
// one pixel tells what was drawn there.
constexpr int kBarId = 1003;
constexpr int kWidth = 379;
constexpr int kHeight = 25;

constexpr COLORREF kTrack = RGB(200, 200, 200);
constexpr COLORREF kEnd = RGB(90, 90, 90);
constexpr COLORREF kFill = RGB(0, 0, 255);
constexpr COLORREF kOverTrack = RGB(255, 0, 0);
constexpr COLORREF kOverFill = RGB(0, 255, 0);

// Track and fill are one column wide, so the bar has to spread them along its length. The fill is
// 21 rows high in a 25-row bar: it takes rows 2 to 22 and leaves two rows of track above and
// below.
std::map<int, std::string> SkinPngs() {
  return {{CTextProgressCtrl::kTrackImage, SolidPng(1, 25, Opaque(kTrack))},
          {CTextProgressCtrl::kLeftEndImage, SolidPng(4, 25, Opaque(kEnd))},
          {CTextProgressCtrl::kRightEndImage, SolidPng(4, 25, Opaque(kEnd))},
          {CTextProgressCtrl::kFillImage, SolidPng(1, 21, Opaque(kFill))},
          {CTextProgressCtrl::kMarqueeImage, SolidPng(64, 21, Opaque(RGB(255, 255, 0)))}};
}

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module_.get());
    bar_window_ = host_.AddChild(PROGRESS_CLASSW, L"", 0, kBarId, 10, 10, kWidth, kHeight);
    ASSERT_TRUE(bar_window_);
    // The module stays the resource module only until SetUp returns, so the pictures must be
    // loaded by construction and Attach; the tests render later.
    const UseResourceModule use(module_.get());
    bar_ = std::make_unique<CTextProgressCtrl>();
    ASSERT_TRUE(bar_->Attach(bar_window_));
  }
  LRESULT Send(UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(bar_window_, message, w, l); }

  // Declaration order matters: members are destroyed in reverse, so bar_ goes first, while the
  // host window and the picture module still exist.
  PngModule module_{SkinPngs()};
  HostWindow host_;
  HWND bar_window_ = nullptr;
  std::unique_ptr<CTextProgressCtrl> bar_;
};

TEST_F(ProgressTest, HalfWayTheFillEndsAt189PixelsAndTheTextChangesColourThere) {
  Send(TPM_SETTEXTCOLOR, 0, kOverTrack);
  Send(TPM_SETTEXTBKCOLOR, 0, kOverFill);
  Send(PBM_SETRANGE32, 0, 100);
  // The edge is measured over the whole width, end pieces included: 379 * 50 / 100 = 189.5, cut to
  // 189, so columns 4 to 188 show fill.
  Send(PBM_SETPOS, 50);
  Canvas canvas(kWidth, kHeight);
  Render(bar_window_, canvas);

  EXPECT_EQ(canvas.Pixel(0, 12), kEnd);
  EXPECT_EQ(canvas.Pixel(kWidth - 1, 12), kEnd);
  EXPECT_EQ(canvas.Pixel(4, 0), kTrack);
  EXPECT_EQ(canvas.Pixel(4, 1), kTrack);
  EXPECT_EQ(canvas.Pixel(4, 2), kFill);
  EXPECT_EQ(canvas.Pixel(188, 2), kFill);
  EXPECT_EQ(canvas.Pixel(188, 22), kFill);
  EXPECT_EQ(canvas.Pixel(188, 23), kTrack);
  EXPECT_EQ(canvas.Pixel(189, 2), kTrack);
  EXPECT_EQ(canvas.Pixel(300, 12), kTrack);

  // "50%" is centred across the edge: green over the fill, red over the track.
  EXPECT_TRUE(canvas.Contains(kOverFill, 150, 0, 189, kHeight));
  EXPECT_FALSE(canvas.Contains(kOverTrack, 0, 0, 189, kHeight));
  EXPECT_TRUE(canvas.Contains(kOverTrack, 189, 0, 230, kHeight));
  EXPECT_FALSE(canvas.Contains(kOverFill, 189, 0, kWidth, kHeight));
}

// What the window shows on the screen at one pixel.
COLORREF ScreenPixel(HWND window, int x, int y) {
  HDC dc = GetDC(window);
  const COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(window, dc);
  return pixel;
}

// Paints past the control without invalidating anything, so the mark stays until the control
// itself paints over it.
void MarkOnScreen(HWND window, const RECT& where, COLORREF colour) {
  HDC dc = GetDC(window);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &where, brush);
  DeleteObject(brush);
  ReleaseDC(window, dc);
}

TEST_F(ProgressTest, APositionThatChangesNoPixelIsNotRepaintedAndAChangeIsPaintedAtOnce) {
  ASSERT_TRUE(IsWindowVisible(bar_window_));
  constexpr COLORREF kMark = RGB(255, 0, 255);
  constexpr RECT kMarked = {330, 6, 340, 16};  // over the track, clear of the text
  Send(PBM_SETRANGE32, 0, 100000);
  Send(PBM_SETPOS, 50000);  // the fill ends at 189, the text reads 50%
  ASSERT_EQ(ScreenPixel(bar_window_, 335, 10), kTrack);

  MarkOnScreen(bar_window_, kMarked, kMark);
  // 379 * 50010 / 100000 = 189.54, still cut to 189.
  Send(PBM_SETPOS, 50010);  // the same edge and text: nothing to repaint
  EXPECT_EQ(ScreenPixel(bar_window_, 335, 10), kMark);
  EXPECT_EQ(Send(PBM_GETPOS), 50010);

  // The edge moves to 227 (379 * 0.6 = 227.4). No messages are pumped between this send and the
  // reads, so a paint left for later would not show yet. The mark lies beyond the new edge and
  // must turn back to track.
  Send(PBM_SETPOS, 60000);  // a new edge and text: painted before the message returns
  EXPECT_EQ(ScreenPixel(bar_window_, 335, 10), kTrack);
  EXPECT_EQ(ScreenPixel(bar_window_, 226, 12), kFill);
  EXPECT_EQ(ScreenPixel(bar_window_, 227, 12), kTrack);
}

TEST_F(ProgressTest, EmptyRangeDrawsNothing) {
  Send(PBM_SETRANGE32, 5, 5);
  Canvas canvas(kWidth, kHeight, RGB(1, 2, 3));
  Render(bar_window_, canvas);
  EXPECT_FALSE(canvas.Contains(kTrack, 0, 0, kWidth, kHeight));
  EXPECT_EQ(canvas.Pixel(200, 12), RGB(1, 2, 3));
}

TEST_F(ProgressTest, RangeAndPositionMessagesAnswerAsTheStandardBarDoes) {
  EXPECT_EQ(Send(PBM_SETRANGE32, 0, 0x20000), MAKELONG(0, 100));
  EXPECT_EQ(Send(PBM_SETRANGE, 0, MAKELPARAM(2, 50)), MAKELONG(0, 0));  // 0x20000 cut to 16 bits
  PBRANGE range{};
  EXPECT_EQ(Send(PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 2);
  EXPECT_EQ(range.iLow, 2);
  EXPECT_EQ(range.iHigh, 50);
  EXPECT_EQ(Send(PBM_GETRANGE, FALSE, 0), 50);
  // The old position comes back as 0, below the new minimum of 2, so setting the range did not
  // move it. The new value is limited to the range: 70 is stored as 50.
  EXPECT_EQ(Send(PBM_SETPOS, 70), 0);
  EXPECT_EQ(Send(PBM_GETPOS), 50);
  EXPECT_EQ(Send(PBM_SETSTEP, 10), kDefaultProgressStep);
  Send(PBM_SETPOS, 45);
  EXPECT_EQ(Send(PBM_STEPIT), 45);
  EXPECT_EQ(Send(PBM_GETPOS), 7);  // 55 wraps to 2 + 5
  EXPECT_EQ(static_cast<COLORREF>(Send(TPM_GETTEXTCOLOR)), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(static_cast<COLORREF>(Send(TPM_GETBARCOLOR)), GetSysColor(COLOR_HIGHLIGHT));
}

TEST_F(ProgressTest, WorkerThreadMessagesArriveSynchronously) {
  // No position in this range is -1, so another value means the worker's last send was answered.
  LRESULT seen = -1;
  std::thread worker([&] {
    SendMessageW(bar_window_, PBM_SETRANGE32, 0, 140);
    SendMessageW(bar_window_, PBM_SETPOS, 70, 0);
    seen = SendMessageW(bar_window_, PBM_GETPOS, 0, 0);
  });
  // The sends are answered while this (the window's) thread waits for messages.
  ASSERT_TRUE(systest::WaitUntil([&] { return seen != -1; }, 5000));
  worker.join();
  EXPECT_EQ(seen, 70);
  EXPECT_EQ(bar_->state().maximum, 140);
}

TEST_F(ProgressTest, MarqueeSetsTheStyleAndSwitchesThePercentageOff) {
  Send(TPM_SETTEXTCOLOR, 0, kOverTrack);
  // With both text colours equal, one search finds text over fill and track alike.
  Send(TPM_SETTEXTBKCOLOR, 0, kOverTrack);
  EXPECT_EQ(Send(PBM_SETMARQUEE, TRUE, 20), TRUE);
  EXPECT_TRUE(GetWindowLongPtrW(bar_window_, GWL_STYLE) & PBS_MARQUEE);
  EXPECT_EQ(Send(PBM_SETMARQUEE, FALSE, 0), FALSE);
  EXPECT_FALSE(GetWindowLongPtrW(bar_window_, GWL_STYLE) & PBS_MARQUEE);
  // Leaving marquee mode does not bring the percentage back; TPM_SHOWPERCENT does, and it answers
  // with the previous setting.
  Send(PBM_SETPOS, 50);
  Canvas canvas(kWidth, kHeight);
  Render(bar_window_, canvas);
  EXPECT_FALSE(canvas.Contains(kOverTrack, 0, 0, kWidth, kHeight));  // no text
  EXPECT_EQ(Send(TPM_SHOWPERCENT, TRUE), 0);
  Render(bar_window_, canvas);
  EXPECT_TRUE(canvas.Contains(kOverTrack, 0, 0, kWidth, kHeight));
}

TEST_F(ProgressTest, MarqueeDrawsTheBlockInsteadOfTheFill) {
  Send(PBM_SETMARQUEE, TRUE, 1000);
  // Without marquee mode this position would draw a fill, so its absence below means something.
  Send(PBM_SETPOS, 50);
  Canvas canvas(kWidth, kHeight);
  Render(bar_window_, canvas);
  EXPECT_TRUE(canvas.Contains(RGB(255, 255, 0), 0, 2, kWidth, 23));
  EXPECT_FALSE(canvas.Contains(kFill, 0, 0, kWidth, kHeight));
  Send(PBM_SETMARQUEE, FALSE, 0);
}

TEST(ProgressWithoutSkin, WhiteRestAndTextStillAppear) {
  HostWindow host;
  HWND window = host.AddChild(PROGRESS_CLASSW, L"", 0, kBarId, 10, 10, kWidth, kHeight);
  CTextProgressCtrl bar;  // this program has no PNG resources
  ASSERT_TRUE(bar.Attach(window));
  SendMessageW(window, TPM_SETTEXTCOLOR, 0, kOverTrack);
  // Puts the edge at 94 (379 * 0.25 = 94.75), so column 95 already belongs to the rest.
  SendMessageW(window, PBM_SETPOS, 25, 0);
  Canvas canvas(kWidth, kHeight);
  Render(window, canvas);
  EXPECT_EQ(canvas.Pixel(300, 3), RGB(255, 255, 255));
  EXPECT_EQ(canvas.Pixel(95, 3), RGB(255, 255, 255));
  EXPECT_TRUE(canvas.Contains(kOverTrack, 95, 0, kWidth, kHeight));
}

}  // namespace
}  // namespace zantu::controls_test
