// BannerBoard on a real static window: the sequence of banners, dropped
// requests during a fade, and how its texts are drawn.
#include <chrono>

#include "controls/banner_board_win.h"
#include "controls_fixture.h"

namespace zantu::controls_test {
namespace {

constexpr int kBoardId = 1039;
constexpr int kWidth = 635;
constexpr int kHeight = 126;
constexpr COLORREF kPictureColours[] = {RGB(200, 0, 0), RGB(0, 150, 0), RGB(0, 0, 180)};
constexpr int kFirstPicture = 212;
constexpr COLORREF kHostBackground = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(120, 120, 120);

class BannerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module_.get());
    window_ = host_.AddChild(L"STATIC", L"Banner", SS_NOTIFY, kBoardId, 10, 10, kWidth, kHeight);
    ASSERT_TRUE(board_.Attach(window_));
  }
  void AddThree() {
    const UseResourceModule use(module_.get());
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(board_.AddBoardItem(kFirstPicture + i, u"Title", u"First", u"Second"));
    }
  }
  bool WaitForFadeEnd() {
    return systest::WaitUntil([&] { return board_.fade().ready(); }, 5000);
  }
  COLORREF PictureColour() {
    Canvas canvas(kWidth, kHeight, kHostBackground);
    Render(window_, canvas);
    return canvas.Pixel(50, 40);
  }

  PngModule module_{{{kFirstPicture, SolidPng(113, 80, Opaque(kPictureColours[0]))},
                     {kFirstPicture + 1, SolidPng(113, 80, Opaque(kPictureColours[1]))},
                     {kFirstPicture + 2, SolidPng(113, 80, Opaque(kPictureColours[2]))}}};
  HostWindow host_;
  HWND window_ = nullptr;
  BannerBoard board_;
};

TEST_F(BannerTest, FourCallsOverThreeItemsShowOneTwoThreeThenNothing) {
  AddThree();
  EXPECT_EQ(PictureColour(), kHostBackground);  // adding shows nothing
  std::vector<COLORREF> shown;
  for (int call = 0; call < 4; ++call) {
    board_.ShowNextBoardItem();
    ASSERT_TRUE(WaitForFadeEnd()) << "call " << call;
    EXPECT_EQ(board_.fade().transparency(), 0);
    shown.push_back(PictureColour());
  }
  EXPECT_EQ(shown,
            (std::vector<COLORREF>{kPictureColours[0], kPictureColours[1], kPictureColours[2], kHostBackground}));
}

TEST_F(BannerTest, ACallDuringAFadeIsDropped) {
  AddThree();
  const auto start = std::chrono::steady_clock::now();
  board_.ShowNextBoardItem();
  board_.ShowNextBoardItem();
  EXPECT_FALSE(board_.fade().ready());
  ASSERT_TRUE(WaitForFadeEnd());
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(PictureColour(), kPictureColours[0]);
  // Five steps of 40 ms: not before 200 ms (timers never fire early).
  EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 190);
  board_.ShowNextBoardItem();
  ASSERT_TRUE(WaitForFadeEnd());
  EXPECT_EQ(PictureColour(), kPictureColours[1]);
}

TEST_F(BannerTest, AfterRemovingAllTheNextCallShowsTheFirstOfTheNewList) {
  AddThree();
  board_.ShowNextBoardItem();
  ASSERT_TRUE(WaitForFadeEnd());
  board_.ShowNextBoardItem();
  ASSERT_TRUE(WaitForFadeEnd());
  board_.RemoveAllBoardItems();
  EXPECT_EQ(board_.item_count(), 0u);
  {
    const UseResourceModule use(module_.get());
    ASSERT_TRUE(board_.AddBoardItem(kFirstPicture + 2, u"Five", u"", u""));
  }
  board_.ShowNextBoardItem();
  ASSERT_TRUE(WaitForFadeEnd());
  EXPECT_EQ(PictureColour(), kPictureColours[2]);
}

// The board's title, rendered alone (no picture, opaque).
class TitleOnly : public BannerTest {
 protected:
  void Show(std::u16string_view title, std::u16string_view first, std::u16string_view second) {
    board_.RemoveAllBoardItems();
    ASSERT_TRUE(board_.AddBoardItem(1, title, first, second));  // no picture 1
    board_.ShowNextBoardItem();
    ASSERT_TRUE(WaitForFadeEnd());
  }
};

TEST_F(TitleOnly, DoubleAmpersandIsDrawnAsOne) {
  Show(u"SCAN REGISTRY && HARD DRIVES", u"", u"");
  Canvas board(kWidth, kHeight, kHostBackground);
  Render(window_, board);

  // The same text drawn with a single ampersand and no prefix processing.
  Canvas expected(kWidth, kHeight, kHostBackground);
  LOGFONTW lf{};
  lf.lfHeight = 18;
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfQuality = ANTIALIASED_QUALITY;
  wcscpy_s(lf.lfFaceName, L"Arial");
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ old = SelectObject(expected.dc(), font);
  SetBkMode(expected.dc(), TRANSPARENT);
  SetTextColor(expected.dc(), kGrey);
  RECT title{113, 0, kWidth, 20};
  DrawTextW(expected.dc(), L"SCAN REGISTRY & HARD DRIVES", -1, &title, DT_NOPREFIX);
  SelectObject(expected.dc(), old);
  DeleteObject(font);

  EXPECT_TRUE(board.Contains(kGrey, 113, 0, kWidth, 20));
  EXPECT_EQ(board.Pixels(), expected.Pixels());
}

// The top row holding a pixel of the given colour below `from`, or -1.
int TopRowOf(const Canvas& canvas, COLORREF colour, int from) {
  for (int y = from; y < canvas.height(); ++y) {
    if (canvas.Contains(colour, 113, y, canvas.width(), y + 1)) return y;
  }
  return -1;
}

TEST_F(TitleOnly, LineBreakInTheFirstTextMovesTheSecondDown18Pixels) {
  Show(u"", u"One line", u"Second text");
  Canvas one(kWidth, kHeight, kHostBackground);
  Render(window_, one);
  Show(u"", u"Two\r\nlines", u"Second text");
  Canvas two(kWidth, kHeight, kHostBackground);
  Render(window_, two);
  const int top_one = TopRowOf(one, kGrey, 0);
  const int top_two = TopRowOf(two, kGrey, 0);
  ASSERT_GE(top_one, 40);
  EXPECT_EQ(top_two - top_one, 18);
  // The first text is in the accent colour.
  EXPECT_TRUE(one.Contains(RGB(35, 83, 128), 113, 25, kWidth, 45));
}

// What the board's window shows, as drawn on the screen; repainted first
// unless told otherwise.
void ReadWindow(HWND window, Canvas& canvas, bool repaint_first = true) {
  if (repaint_first) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  HDC dc = GetDC(window);
  BitBlt(canvas.dc(), 0, 0, canvas.width(), canvas.height(), dc, 0, 0, SRCCOPY);
  ReleaseDC(window, dc);
  GdiFlush();
}

// A changed offset moves the texts, printed and on the screen, where the
// board repaints from the frame it keeps.
TEST_F(TitleOnly, TextTopOffsetMovesAllTexts) {
  for (void (*read)(HWND, Canvas&) : {&Render, +[](HWND window, Canvas&canvas) { ReadWindow(window, canvas); }}) {
    board_.set_text_top_offset(0);
    Show(u"Title", u"", u"");
    Canvas plain(kWidth, kHeight, kHostBackground);
    read(window_, plain);
    board_.set_text_top_offset(5);
    Canvas moved(kWidth, kHeight, kHostBackground);
    read(window_, moved);
    ASSERT_GE(TopRowOf(plain, kGrey, 0), 0);
    EXPECT_EQ(TopRowOf(moved, kGrey, 0) - TopRowOf(plain, kGrey, 0), 5);
  }
}

// The frames of a fade as the screen shows them, each step made by hand:
// the first as ShowNextBoardItem leaves it, then one per step of timer 1001;
// `repaints` repaints of the board alone after each. A paint still pending is
// made first, as the message loop makes it before the next timer message.
std::vector<std::vector<COLORREF>> FadeFrames(BannerBoard& board, HWND window, int repaints) {
  std::vector<std::vector<COLORREF>> frames;
  const auto look = [&] {
    Canvas canvas(kWidth, kHeight, kHostBackground);
    UpdateWindow(window);
    for (int i = 0; i < repaints; ++i) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ReadWindow(window, canvas, /*repaint_first=*/false);
    frames.push_back(canvas.Pixels());
  };
  board.ShowNextBoardItem();
  look();
  while (!board.fade().ready()) {
    SendMessageW(window, WM_TIMER, BannerBoard::kFadeTimer, 0);
    look();
  }
  return frames;
}

// Each step of a fade is drawn over the one before it; repainting the board
// between the steps or after the last changes none of them. The picture is
// partly transparent and the texts are smoothed, so a picture or a text drawn
// over itself would show.
TEST_F(BannerTest, TheFadesFramesDoNotDependOnRepaints) {
  const PngModule translucent{{{kFirstPicture, SolidPng(113, 80, 0x80C04020u)}}};
  const auto add = [&] {
    board_.RemoveAllBoardItems();
    const UseResourceModule use(translucent.get());
    ASSERT_TRUE(board_.AddBoardItem(kFirstPicture, u"SCAN REGISTRY && HARD DRIVES", u"First", u"Second\r\ntext"));
  };
  add();
  const auto plain = FadeFrames(board_, window_, 0);
  add();
  const auto repainted = FadeFrames(board_, window_, 3);
  ASSERT_EQ(plain.size(), 6u) << "invisible, 90, 80, 70, 60, opaque";
  ASSERT_EQ(repainted.size(), plain.size());
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_TRUE(plain[i] == repainted[i]) << "frame " << i;
  EXPECT_NE(plain.front(), plain.back());
}

}  // namespace
}  // namespace zantu::controls_test
