// CLabel on real static windows: backgrounds, transparency, formats,
// flashing, link clicks and the style presets.
#include "controls/label_layout.h"
#include "controls/label_win.h"
#include "controls_fixture.h"

namespace zantu::controls_test {
namespace {

constexpr int kLabelId = 1041;
// Differs from the fills and backgrounds used below, so finding this exact colour in a canvas
// means that text was drawn there.
constexpr COLORREF kText = RGB(0, 0, 200);

// Each test calls MakeLabel first, since the window and the attached label come from there, then
// changes label_ and checks a fresh RenderLabel picture.
class LabelTest : public ::testing::Test {
 protected:
  HWND MakeLabel(const wchar_t* text, DWORD style, int width, int height) {
    window_ = host_.AddChild(L"STATIC", text, style, kLabelId, 10, 10, width, height);
    EXPECT_TRUE(label_.Attach(window_));
    // A bitmap font without smoothing, so text pixels carry the exact colour.
    label_.SetFaceName(u"Arial", 0).SetPointSize(12).SetTextColour(kText);
    // Works on a copy of the description as the setters above left it, so face and size are kept
    // and only the quality changes. Smoothed edges would blend text and background into colours
    // that an exact comparison misses.
    LOGFONTW lf = label_.font_description();
    lf.lfQuality = NONANTIALIASED_QUALITY;
    label_.SetLogFont(lf);
    return window_;
  }
  Canvas RenderLabel(COLORREF fill = RGB(255, 0, 255)) {
    // The canvas takes the client size, which is smaller than the window when the label has a
    // border. Its magenta default fill shows through wherever the label paints nothing.
    RECT r{};
    GetClientRect(window_, &r);
    Canvas canvas(r.right, r.bottom, fill);
    Render(window_, canvas);
    return canvas;
  }
  // Rows [first, last] holding text pixels; {-1, -1} when none.
  std::pair<int, int> TextRows(const Canvas& canvas, COLORREF colour) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < canvas.height(); ++y) {
      // Looks at a band one row high, [y, y + 1). The first hit fixes the top, and every hit moves
      // the bottom down.
      if (canvas.Contains(colour, 0, y, canvas.width(), y + 1)) {
        if (first < 0) first = y;
        last = y;
      }
    }
    return {first, last};
  }

  // Declared before the label, so it is destroyed after it: the label goes while its window still
  // exists.
  HostWindow host_;
  HWND window_ = nullptr;
  CLabel label_;
};

TEST_F(LabelTest, OpaqueLabelWithoutBackgroundFillsWithButtonFace) {
  MakeLabel(L"Hello", SS_LEFT, 200, 30);
  const Canvas canvas = RenderLabel();
  // The bottom right corner lies far from the short left-aligned text, so it shows the background
  // alone.
  EXPECT_EQ(canvas.Pixel(199, 29), GetSysColor(COLOR_BTNFACE));
  EXPECT_TRUE(canvas.Contains(kText, 0, 0, 200, 30));
}

TEST_F(LabelTest, SolidBackground) {
  MakeLabel(L"Hello", SS_LEFT, 200, 30);
  label_.SetBackground(RGB(10, 200, 10));
  const Canvas canvas = RenderLabel();
  // Two opposite corners show that the fill covers the whole area and not just the space behind
  // the text.
  EXPECT_EQ(canvas.Pixel(0, 29), RGB(10, 200, 10));
  EXPECT_EQ(canvas.Pixel(199, 0), RGB(10, 200, 10));
}

TEST_F(LabelTest, GradientBackgroundFollowsTheBands) {
  // The caption is empty so that no text pixel can disturb the comparison of every column.
  MakeLabel(L"", SS_LEFT, 300, 20);
  label_.SetBackground(RGB(0, 40, 250), RGB(250, 140, 0), true);
  const Canvas canvas = RenderLabel();
  const auto bands = GradientBands({0, 0, 300, 20}, RGB(0, 40, 250), RGB(250, 140, 0));
  // Stops the test here if the count is wrong; with an empty list the loop below would pass
  // without checking anything.
  ASSERT_EQ(bands.size(), 100u);
  for (const GradientBand& band : bands) {
    for (int x = band.left; x < band.right; ++x) {
      // The top and bottom rows must both match, as each band runs the full height of the label.
      ASSERT_EQ(canvas.Pixel(x, 0), band.colour) << x;
      ASSERT_EQ(canvas.Pixel(x, 19), band.colour) << x;
    }
  }
}

TEST_F(LabelTest, TransparentLabelPaintsOnlyItsText) {
  MakeLabel(L"Hello", SS_LEFT, 200, 30);
  label_.SetTransparentMode(true);
  EXPECT_TRUE(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
  const Canvas canvas = RenderLabel(RGB(255, 0, 255));
  // Magenta left in two opposite corners proves that no background was painted, while the text
  // colour must still turn up.
  EXPECT_EQ(canvas.Pixel(199, 29), RGB(255, 0, 255));
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(255, 0, 255));
  EXPECT_TRUE(canvas.Contains(kText, 0, 0, 200, 30));
  label_.SetTransparentMode(false);
  EXPECT_FALSE(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TRANSPARENT);
}

TEST_F(LabelTest, CentreImageCentresOneLineBothWaysAndSeveralOnlyAcross) {
  MakeLabel(L"Hi", SS_LEFT | SS_CENTERIMAGE, 200, 80);
  const auto [top, bottom] = TextRows(RenderLabel(), kText);
  ASSERT_GE(top, 0);
  // Half of the 80 pixel height is 40. The tolerance of 4 is there because the letters do not sit
  // exactly in the middle of their line.
  EXPECT_NEAR((top + bottom) / 2.0, 40.0, 4.0);

  label_.SetCaption(u"Hi\r\nthere");
  const auto [top2, bottom2] = TextRows(RenderLabel(), kText);
  // With two lines the text starts near the top again. At 96 dpi a 12 point font is 16 pixels
  // high, so text rows more than 20 apart need a second line.
  EXPECT_LT(top2, 8);
  EXPECT_GT(bottom2, top2 + 20);  // two lines
}

TEST_F(LabelTest, RightAlignedText) {
  MakeLabel(L"Hi", SS_RIGHT, 200, 30);
  const Canvas canvas = RenderLabel();
  // The two letters are much narrower than 50 pixels, so aligned right they stay within the last
  // 50 columns.
  EXPECT_FALSE(canvas.Contains(kText, 0, 0, 150, 30));
  EXPECT_TRUE(canvas.Contains(kText, 150, 0, 200, 30));
}

TEST_F(LabelTest, FlashingTextWithoutBackgroundAlternatesWithBlack) {
  MakeLabel(L"Flash", SS_LEFT, 200, 30);
  label_.SetTextFlashing(true);
  // The first picture after switching on is the "off" phase, with the text in black instead of its
  // own colour.
  const Canvas off = RenderLabel();
  EXPECT_FALSE(off.Contains(kText, 0, 0, 200, 30));
  EXPECT_TRUE(off.Contains(RGB(0, 0, 0), 0, 0, 200, 30));
  // The tick is sent by hand, so the test waits for no real timer. The queue is not pumped in
  // between, so a queued tick cannot flip the phase a second time.
  SendMessageW(window_, WM_TIMER, CLabel::kFlashTimer, 0);
  const Canvas on = RenderLabel();
  EXPECT_TRUE(on.Contains(kText, 0, 0, 200, 30));
  label_.SetTextFlashing(false);
}

TEST_F(LabelTest, RaisedTextDrawsASecondCopyInItsColour) {
  MakeLabel(L"Raised", SS_LEFT, 200, 30);
  label_.SetRaisedText(true, true).SetRaisedTextColour(RGB(255, 255, 0));
  const Canvas canvas = RenderLabel();
  // Yellow occurs in neither the fill nor the text. Finding both colours shows that neither copy
  // hides the other completely.
  EXPECT_TRUE(canvas.Contains(RGB(255, 255, 0), 0, 0, 200, 30));
  EXPECT_TRUE(canvas.Contains(kText, 0, 0, 200, 30));
}

TEST_F(LabelTest, NotifyOnlyClickSendsCode33280) {
  MakeLabel(L"http://example.invalid/", SS_LEFT, 200, 30);
  label_.SetUrlLink(true, true);
  EXPECT_TRUE(GetWindowLongPtrW(window_, GWL_STYLE) & SS_NOTIFY);
  SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  // An assertion rather than an expectation, because the lines below read element 0 and must not
  // run on an empty list.
  ASSERT_EQ(Log().notify_codes.size(), 1u);
  EXPECT_EQ(Log().notify_codes[0], 33280u);
  EXPECT_EQ(Log().notify_ids[0], static_cast<UINT_PTR>(kLabelId));
  label_.SetUrlLink(false, false);
  // The style bit has to follow the link mode both ways: set above when the link is on, gone again
  // here.
  EXPECT_FALSE(GetWindowLongPtrW(window_, GWL_STYLE) & SS_NOTIFY);
}

TEST_F(LabelTest, FaceNameKeepsAtMost31Characters) {
  MakeLabel(L"x", SS_LEFT, 50, 20);
  label_.SetFaceName(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", 2);
  // A LOGFONT face name has room for 32 characters with the closing null. The 26 capitals and
  // "abcde" make 31, and the rest is cut off.
  EXPECT_EQ(std::wstring(label_.font_description().lfFaceName), L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde");
  EXPECT_EQ(label_.font_description().lfCharSet, 2);
}

TEST_F(LabelTest, SettersChainAndBorderStylesChange) {
  MakeLabel(L"x", SS_LEFT, 50, 20);
  CLabel& same =
      label_.SetSunkenEdge(true).SetBorderLine(true).SetUnderline(true).SetItalic(true).SetTextAngle(0, false);
  // Comparing addresses shows that the chain hands back the label itself and not a copy.
  EXPECT_EQ(&same, &label_);
  EXPECT_TRUE(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_STATICEDGE);
  EXPECT_TRUE(GetWindowLongPtrW(window_, GWL_STYLE) & WS_BORDER);
  EXPECT_TRUE(label_.font_description().lfUnderline);
  EXPECT_TRUE(label_.font_description().lfItalic);
  // MakeLabel left the quality at NONANTIALIASED_QUALITY, so this value can only come from the
  // chain of setters.
  EXPECT_EQ(label_.font_description().lfQuality, ANTIALIASED_QUALITY);
}

TEST(ApplyLabelStyle, PresetTwo) {
  // Set up without the fixture, whose helper already chooses Arial, a size and a colour and would
  // blur what the preset itself sets.
  HostWindow host;
  HWND window = host.AddChild(L"STATIC", L"Name", SS_LEFT, kLabelId, 10, 10, 60, 20);
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  CLabel label;
  ASSERT_TRUE(label.Attach(window));
  ApplyLabelStyle(label, 2);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(label.transparent());
  EXPECT_EQ(std::wstring(label.font_description().lfFaceName), L"Arial");
  EXPECT_EQ(label.font_description().lfCharSet, 0);
  // The size is in tenths of a point, so 80 is 8 points and 720 is ten times 72. At 96 dpi MulDiv
  // rounds 10.67 to 11 and the height is -11; the minus sign asks for character height instead of
  // cell height.
  EXPECT_EQ(label.font_description().lfHeight, -MulDiv(80, dpi, 720));
  EXPECT_EQ(label.font_description().lfWeight, FW_NORMAL);
  EXPECT_EQ(label.text_colour(), RGB(100, 100, 100));
}

TEST(ApplyLabelStyle, UnknownPresetSetsOnlyTransparencyAndFace) {
  HostWindow host;
  HWND window = host.AddChild(L"STATIC", L"Name", SS_LEFT, kLabelId, 10, 10, 60, 20);
  CLabel label;
  ASSERT_TRUE(label.Attach(window));
  // Height and colour are noted before the call, so the checks below compare with this label's own
  // starting values and not with fixed numbers.
  const LOGFONTW before = label.font_description();
  const COLORREF colour = label.text_colour();
  ApplyLabelStyle(label, 9);
  EXPECT_TRUE(label.transparent());
  EXPECT_EQ(std::wstring(label.font_description().lfFaceName), L"Arial");
  EXPECT_EQ(label.font_description().lfHeight, before.lfHeight);
  EXPECT_EQ(label.text_colour(), colour);
}

}  // namespace
}  // namespace zantu::controls_test
