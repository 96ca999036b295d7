// SmartBitmap's loading rules and drawing, and the two off-screen contexts,
// checked by their pixels.
#include <cstdlib>

#include "controls/mem_dc_win.h"
#include "controls/smart_bitmap_win.h"
#include "controls_fixture.h"

namespace zantu::controls_test {
namespace {

constexpr COLORREF kBackground = RGB(10, 20, 30);

// 8 x 6: opaque red left half, half-transparent blue right half, with one
// fully transparent column at the right edge.
std::string TestPng() {
  return MakePng(8, 6, [](int x, int) {
    if (x < 4) return Argb(255, 255, 0, 0);
    if (x == 7) return Argb(0, 0, 255, 0);
    return Argb(128, 0, 0, 255);
  });
}

bool Near(COLORREF a, COLORREF b, int tolerance = 2) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

TEST(SmartBitmap, DecodesFromMemoryAndDrawsWithAlphaAtItsOwnSize) {
  const std::string png = TestPng();
  SmartBitmap picture;
  EXPECT_TRUE(picture.IsEmpty());
  ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
  EXPECT_EQ(picture.Width(), 8);
  EXPECT_EQ(picture.Height(), 6);

  Canvas canvas(20, 20, kBackground);
  picture.DrawAt(5, 7, canvas.dc());
  EXPECT_EQ(canvas.Pixel(5, 7), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(8, 12), RGB(255, 0, 0));
  EXPECT_TRUE(Near(canvas.Pixel(9, 7), RGB(5, 10, 143))) << std::hex << canvas.Pixel(9, 7);  // half blue
  EXPECT_EQ(canvas.Pixel(12, 7), kBackground);                                               // transparent column
  EXPECT_EQ(canvas.Pixel(4, 7), kBackground);
  EXPECT_EQ(canvas.Pixel(13, 7), kBackground);
  EXPECT_EQ(canvas.Pixel(5, 13), kBackground);
}

TEST(SmartBitmap, FadedZeroEqualsDrawAtAndHundredShowsNothing) {
  const std::string png = TestPng();
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
  Canvas plain(16, 16, kBackground);
  Canvas faded(16, 16, kBackground);
  Canvas invisible(16, 16, kBackground);
  picture.DrawAt(3, 4, plain.dc());
  picture.DrawFaded(3, 4, faded.dc(), 0);
  picture.DrawFaded(3, 4, invisible.dc(), 100);
  EXPECT_EQ(faded.Pixels(), plain.Pixels());
  const Canvas untouched(16, 16, kBackground);
  EXPECT_EQ(invisible.Pixels(), untouched.Pixels());
}

TEST(SmartBitmap, FadedFiftyDrawsAtHalfOpacity) {
  const std::string png = TestPng();
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
  Canvas canvas(8, 6, RGB(0, 0, 0));
  picture.DrawFaded(0, 0, canvas.dc(), 50);
  EXPECT_TRUE(Near(canvas.Pixel(0, 0), RGB(128, 0, 0))) << std::hex << canvas.Pixel(0, 0);
  EXPECT_TRUE(Near(canvas.Pixel(5, 0), RGB(0, 0, 64))) << std::hex << canvas.Pixel(5, 0);
}

TEST(SmartBitmap, DrawInRectAndDrawSizedStretchTheWholePicture) {
  const std::string png = SolidPng(2, 2, Argb(255, 0, 200, 0));
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
  Canvas canvas(30, 30, kBackground);
  picture.DrawInRect(RECT{2, 2, 12, 12}, canvas.dc());
  picture.DrawSized(15, 15, 10, 5, canvas.dc());
  EXPECT_EQ(canvas.Pixel(7, 7), RGB(0, 200, 0));
  EXPECT_EQ(canvas.Pixel(20, 17), RGB(0, 200, 0));
  EXPECT_EQ(canvas.Pixel(13, 13), kBackground);
  EXPECT_EQ(canvas.Pixel(20, 25), kBackground);
}

TEST(SmartBitmap, DrawRepeatedEqualsADrawAtPerTile) {
  const std::string png = MakePng(3, 5, [](int x, int y) { return Argb(60 + 60 * x, 200, 10 * y, 40 * x); });
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
  Canvas tiled(40, 12, kBackground);
  Canvas one_by_one(40, 12, kBackground);
  picture.DrawRepeated(4, 30, 2, tiled.dc());  // the last tile starts at 28 and ends at 31
  for (int x = 4; x < 30; x += 3) picture.DrawAt(x, 2, one_by_one.dc());
  EXPECT_EQ(tiled.Pixels(), one_by_one.Pixels());
  EXPECT_NE(tiled.Pixel(30, 2), kBackground);
  EXPECT_EQ(tiled.Pixel(31, 2), kBackground);
}

TEST(SmartBitmap, MissingResourceKeepsThePictureAndCorruptBytesEmptyTheHolder) {
  const PngModule module({{300, TestPng()}});
  ASSERT_TRUE(module.get());
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromResource(module.get(), 300));
  EXPECT_EQ(picture.Width(), 8);

  EXPECT_FALSE(picture.LoadFromResource(module.get(), 301));
  ASSERT_FALSE(picture.IsEmpty());
  Canvas kept(8, 6, kBackground);
  picture.DrawAt(0, 0, kept.dc());
  EXPECT_EQ(kept.Pixel(0, 0), RGB(255, 0, 0));

  const std::string corrupt = "\x89PNG\r\n\x1a\n this is not a picture";
  EXPECT_FALSE(picture.LoadFromMemory(corrupt.data(), corrupt.size()));
  EXPECT_TRUE(picture.IsEmpty());
  Canvas empty(8, 6, kBackground);
  picture.DrawAt(0, 0, empty.dc());
  picture.DrawFaded(0, 0, empty.dc(), 0);
  EXPECT_EQ(empty.Pixel(0, 0), kBackground);
}

// Decoding when first needed gives what decoding at once gives: a missing
// resource keeps the picture, corrupt bytes empty the holder (when it is
// first drawn or measured), good bytes draw the same pixels.
TEST(SmartBitmap, DecodingWhenFirstNeededFollowsTheSameRules) {
  const std::string corrupt = "\x89PNG\r\n\x1a\n this is not a picture";
  const PngModule module({{300, TestPng()}, {303, corrupt}});
  ASSERT_TRUE(module.get());
  SmartBitmap at_once;
  ASSERT_TRUE(at_once.LoadFromResource(module.get(), 300));
  SmartBitmap later;
  ASSERT_TRUE(later.LoadFromResourceWhenNeeded(module.get(), 300));
  EXPECT_FALSE(later.LoadFromResourceWhenNeeded(module.get(), 301));
  Canvas expected(8, 6, kBackground);
  Canvas kept(8, 6, kBackground);
  at_once.DrawAt(0, 0, expected.dc());
  later.DrawAt(0, 0, kept.dc());
  EXPECT_EQ(kept.Pixels(), expected.Pixels());
  EXPECT_EQ(later.Width(), 8);

  EXPECT_TRUE(later.LoadFromResourceWhenNeeded(module.get(), 303));  // found; decoded when needed
  Canvas empty(8, 6, kBackground);
  later.DrawAt(0, 0, empty.dc());
  later.DrawFaded(0, 0, empty.dc(), 0);
  EXPECT_TRUE(later.IsEmpty());
  EXPECT_EQ(later.Width(), 0);
  const Canvas untouched(8, 6, kBackground);
  EXPECT_EQ(empty.Pixels(), untouched.Pixels());
}

TEST(SmartBitmap, NullModuleMeansTheResourceModule) {
  const PngModule module({{302, SolidPng(3, 4, Argb(255, 1, 2, 3))}});
  ASSERT_TRUE(module.get());
  {
    const UseResourceModule use(module.get());
    const SmartBitmap picture(302);
    EXPECT_EQ(picture.Height(), 4);
  }
  const SmartBitmap from_program(302);  // this program has no PNG resources
  EXPECT_TRUE(from_program.IsEmpty());
}

TEST(SmartBitmap, CallerMayFreeTheBytesAtOnce) {
  auto* copy = new std::string(TestPng());
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(copy->data(), copy->size()));
  std::fill(copy->begin(), copy->end(), '\0');
  delete copy;
  Canvas canvas(8, 6, kBackground);
  picture.DrawAt(0, 0, canvas.dc());
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(255, 0, 0));
}

TEST(CMemDC, FillsWithTheTargetsBackgroundAndCopiesOnRelease) {
  Canvas target(40, 30, RGB(0, 0, 0));
  SetBkColor(target.dc(), RGB(1, 2, 3));
  const RECT part{10, 5, 30, 25};
  {
    CMemDC memory(target.dc(), &part);
    ASSERT_NE(memory.dc(), target.dc());
    EXPECT_EQ(GetPixel(memory.dc(), 10, 5), RGB(1, 2, 3));  // no window: the background colour
    const RECT spot{12, 7, 14, 9};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(memory.dc(), &spot, red);  // logical coordinates of the target
    DeleteObject(red);
    EXPECT_EQ(target.Pixel(12, 7), RGB(0, 0, 0));  // nothing on the target yet
  }
  EXPECT_EQ(target.Pixel(12, 7), RGB(255, 0, 0));
  EXPECT_EQ(target.Pixel(10, 5), RGB(1, 2, 3));
  EXPECT_EQ(target.Pixel(29, 24), RGB(1, 2, 3));
  EXPECT_EQ(target.Pixel(9, 5), RGB(0, 0, 0));
  EXPECT_EQ(target.Pixel(30, 24), RGB(0, 0, 0));
}

INT_PTR CALLBACK EmptyDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(CMemDC, OverADialogIsFilledWithButtonFace) {
  struct {
    DLGTEMPLATE dialog;
    WORD menu, window_class, title;
  } dialog_template{{WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, 100, 50}, 0, 0, 0};
  HWND dialog =
      CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &dialog_template.dialog, nullptr, EmptyDialogProc, 0);
  ASSERT_TRUE(dialog);
  HDC window_dc = GetDC(dialog);
  {
    const RECT part{0, 0, 20, 20};
    CMemDC memory(window_dc, &part);
    EXPECT_EQ(GetPixel(memory.dc(), 3, 3), GetSysColor(COLOR_BTNFACE));
  }
  ReleaseDC(dialog, window_dc);
  DestroyWindow(dialog);
}

TEST(CMemDC, WindowClassBrushIsTheBackground) {
  HostWindow host;  // white class brush
  HDC window_dc = GetDC(host.hwnd());
  {
    CMemDC memory(window_dc);
    EXPECT_EQ(GetPixel(memory.dc(), 1, 1), RGB(255, 255, 255));
  }
  ReleaseDC(host.hwnd(), window_dc);
}

TEST(CMeemDC, CopiesTheRectangleOnRelease) {
  Canvas target(20, 10, RGB(0, 0, 0));
  {
    CMeemDC memory(RECT{0, 0, 20, 10}, target.dc());
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    const RECT all{0, 0, 20, 10};
    FillRect(memory.dc(), &all, green);
    DeleteObject(green);
    SetPixel(memory.dc(), 4, 4, RGB(9, 9, 9));
    EXPECT_EQ(target.Pixel(4, 4), RGB(0, 0, 0));
  }
  EXPECT_EQ(target.Pixel(0, 0), RGB(0, 255, 0));
  EXPECT_EQ(target.Pixel(4, 4), RGB(9, 9, 9));
  EXPECT_EQ(target.Pixel(19, 9), RGB(0, 255, 0));
}

}  // namespace
}  // namespace zantu::controls_test
