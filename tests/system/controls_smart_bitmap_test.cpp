// SmartBitmap's loading rules and drawing, and the two off-screen contexts,
// checked by their pixels.
#include <shlwapi.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "controls/mem_dc_win.h"
#include "controls/smart_bitmap_win.h"
#include "controls_fixture.h"
#include "platform/inflate.h"
#include "platform/win/resource_bytes_win.h"
#include "support/paths.h"

namespace zantu::controls_test {
namespace {

// Holds SmartBitmap to exact pixels: pictures are built in memory or taken from the installer's
// resources, loaded, drawn on a Canvas and compared with computed colours, with simpler draws of
// the same picture, or with GDI+'s own decoding. The loading tests also fix what a failed load
// leaves behind and who owns the bytes. The last tests cover CMemDC and CMeemDC, which collect
// drawing off-screen and copy it to their target when they are destroyed, so each one lives in an
// inner block and the target is read before and after that block ends.
constexpr COLORREF kBackground = RGB(10, 20, 30);

// 8 x 6: opaque red left half, half-transparent blue right half, with one
// fully transparent column at the right edge.
std::string TestPng() {
  return MakePng(8, 6, [](int x, int) {
    if (x < 4) return Argb(255, 255, 0, 0);
    // The invisible column carries full green, so it would stand out if its alpha were ignored.
    if (x == 7) return Argb(0, 0, 255, 0);
    return Argb(128, 0, 0, 255);
  });
}

// Blending may round either way, so mixed colours are compared per channel with a small margin;
// opaque and untouched pixels are compared exactly.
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
  // Column 8 and row 12 are the last opaque red column (5 + 3) and the last row (7 + 5). The
  // checks at 4, 13 and 13 further down lie just outside the picture.
  EXPECT_EQ(canvas.Pixel(8, 12), RGB(255, 0, 0));
  // Alpha 128 is about 0.502: red 10 * 0.498 = 5, green 20 * 0.498 = 10, blue 30 * 0.498 + 255 *
  // 0.502 = 143.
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
  // The percentage counts transparency, not opacity: 0 is the full picture and 100 is nothing.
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
  // The fade multiplies the picture's own alpha. Opaque red gives 255 * 0.5, about 128; blue at
  // alpha 128 drops to 64 and, over black, shows as 64.
  EXPECT_TRUE(Near(canvas.Pixel(0, 0), RGB(128, 0, 0))) << std::hex << canvas.Pixel(0, 0);
  EXPECT_TRUE(Near(canvas.Pixel(5, 0), RGB(0, 0, 64))) << std::hex << canvas.Pixel(5, 0);
}

TEST(SmartBitmap, DrawInRectAndDrawSizedStretchTheWholePicture) {
  const std::string png = SolidPng(2, 2, Argb(255, 0, 200, 0));
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
  Canvas canvas(30, 30, kBackground);
  // DrawInRect takes edges, with right and bottom exclusive, while DrawSized takes a position and
  // a size, here columns 15 to 24 and rows 15 to 19. The samples lie well inside or in the gaps,
  // so smoothing at the borders cannot affect them.
  picture.DrawInRect(RECT{2, 2, 12, 12}, canvas.dc());
  picture.DrawSized(15, 15, 10, 5, canvas.dc());
  EXPECT_EQ(canvas.Pixel(7, 7), RGB(0, 200, 0));
  EXPECT_EQ(canvas.Pixel(20, 17), RGB(0, 200, 0));
  EXPECT_EQ(canvas.Pixel(13, 13), kBackground);
  EXPECT_EQ(canvas.Pixel(20, 25), kBackground);
}

TEST(SmartBitmap, DrawRepeatedEqualsADrawAtPerTile) {
  // Each column has its own alpha (60, 120, 180) and colour, so a tile that is shifted, skipped or
  // blended twice changes the result.
  const std::string png = MakePng(3, 5, [](int x, int y) { return Argb(60 + 60 * x, 200, 10 * y, 40 * x); });
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
  Canvas tiled(40, 12, kBackground);
  Canvas one_by_one(40, 12, kBackground);
  picture.DrawRepeated(4, 30, 2, tiled.dc());  // the last tile starts at 28 and ends at 31
  // Tiles start at 4, 7, and so on up to 28. The end value limits where a tile may start, not
  // where it stops, so the last one is drawn whole and covers column 30.
  for (int x = 4; x < 30; x += 3) picture.DrawAt(x, 2, one_by_one.dc());
  EXPECT_EQ(tiled.Pixels(), one_by_one.Pixels());
  EXPECT_NE(tiled.Pixel(30, 2), kBackground);
  EXPECT_EQ(tiled.Pixel(31, 2), kBackground);
}

// The progress bar's track and fill: opaque pictures one column wide, among
// them the installer's own.
TEST(SmartBitmap, DrawRepeatedOfAnOpaqueColumnEqualsADrawAtPerColumn) {
  // Every row has its own colour, so a vertical shift or smoothing between rows would show. The
  // largest y is 20, which keeps all channels within a byte (9 * 20 = 180).
  std::vector<std::string> columns = {MakePng(1, 21, [](int, int y) { return Argb(255, 9 * y, 200 - 3 * y, 5 * y); })};
  // Mapped as data only: the installer's resources can be read without running any of its code.
  HMODULE installer = LoadLibraryExW(systest::InstallerPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(installer, nullptr);
  for (const int id : {1249, 1250}) {
    const auto bytes = ResourceBytes(installer, id, L"PNG");
    ASSERT_TRUE(bytes) << id;
    // Copied into strings of their own, so the pictures can be loaded after the installer is
    // unmapped.
    columns.emplace_back(bytes->begin(), bytes->end());
  }
  FreeLibrary(installer);
  for (const std::string& png : columns) {
    SmartBitmap picture;
    ASSERT_TRUE(picture.LoadFromMemory(png.data(), png.size()));
    Canvas stretched(600, 30, kBackground);
    Canvas one_by_one(600, 30, kBackground);
    picture.DrawRepeated(4, 564, 2, stretched.dc());
    // Columns 4 to 563 are drawn singly, 560 draws in all. The result must match the single
    // DrawRepeated call exactly, including where it stops.
    for (int x = 4; x < 564; ++x) picture.DrawAt(x, 2, one_by_one.dc());
    EXPECT_EQ(stretched.Pixels(), one_by_one.Pixels());
    EXPECT_NE(stretched.Pixel(563, 2), kBackground);
    EXPECT_EQ(stretched.Pixel(564, 2), kBackground);
  }
}

TEST(SmartBitmap, MissingResourceKeepsThePictureAndCorruptBytesEmptyTheHolder) {
  const PngModule module({{300, TestPng()}});
  ASSERT_TRUE(module.get());
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromResource(module.get(), 300));
  EXPECT_EQ(picture.Width(), 8);

  // An absent resource fails before the current picture is given up. Bytes that are present but
  // cannot be decoded, further down, do cost the holder its picture.
  EXPECT_FALSE(picture.LoadFromResource(module.get(), 301));
  ASSERT_FALSE(picture.IsEmpty());
  Canvas kept(8, 6, kBackground);
  picture.DrawAt(0, 0, kept.dc());
  EXPECT_EQ(kept.Pixel(0, 0), RGB(255, 0, 0));

  // The signature is a correct PNG one, so the failure has to come from the content behind it.
  const std::string corrupt = "\x89PNG\r\n\x1a\n this is not a picture";
  EXPECT_FALSE(picture.LoadFromMemory(corrupt.data(), corrupt.size()));
  EXPECT_TRUE(picture.IsEmpty());
  Canvas empty(8, 6, kBackground);
  // Drawing from an empty holder is allowed and leaves the target as it was.
  picture.DrawAt(0, 0, empty.dc());
  picture.DrawFaded(0, 0, empty.dc(), 0);
  EXPECT_EQ(empty.Pixel(0, 0), kBackground);
}

// GDI+'s own decoding of the bytes, as the holder did it before it had a
// decoder of its own: the reference the holder's pixels are held to.
class GdiplusPicture {
 public:
  // Needs a running GdiplusSession. SHCreateMemStream copies the bytes, and GDI+ holds its own
  // reference to the stream, so this one is released at once. When anything fails bitmap_ stays
  // null, which the caller checks through get().
  explicit GdiplusPicture(const std::string& png) {
    IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(png.data()), static_cast<UINT>(png.size()));
    if (!stream) return;
    gp::GdipCreateBitmapFromStream(stream, &bitmap_);
    stream->Release();
  }
  ~GdiplusPicture() {
    if (bitmap_) gp::GdipDisposeImage(bitmap_);
  }
  // Not copyable: two owners would dispose of the same bitmap.
  GdiplusPicture(const GdiplusPicture&) = delete;
  GdiplusPicture& operator=(const GdiplusPicture&) = delete;

  Gdiplus::GpBitmap* get() const { return bitmap_; }
  // Drawn as SmartBitmap draws: a graphics object for the call, the whole
  // picture at its own size, with the fade's colour matrix when percent > 0.
  void Draw(HDC dc, int x, int y, int percent) const {
    UINT width = 0, height = 0;
    gp::GdipGetImageWidth(bitmap_, &width);
    gp::GdipGetImageHeight(bitmap_, &height);
    Gdiplus::GpGraphics* graphics = nullptr;
    gp::GdipCreateFromHDC(dc, &graphics);
    // A negative percentage selects the plain draw. Zero already takes the matrix path, with an
    // alpha factor of 1, so both ways of drawing an unfaded picture are compared.
    if (percent < 0) {
      gp::GdipDrawImageRectI(graphics, bitmap_, x, y, static_cast<INT>(width), static_cast<INT>(height));
    } else {
      Gdiplus::ColorMatrix matrix{};
      // An identity matrix keeps colours as they are; only the alpha factor is then changed, for
      // example to 0.8 at 20 percent.
      for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1.0f;
      matrix.m[3][3] = (100.0f - static_cast<float>(percent)) / 100.0f;
      Gdiplus::GpImageAttributes* attributes = nullptr;
      gp::GdipCreateImageAttributes(&attributes);
      gp::GdipSetImageAttributesColorMatrix(attributes, Gdiplus::ColorAdjustTypeBitmap, TRUE, &matrix, nullptr,
                                            Gdiplus::ColorMatrixFlagsDefault);
      gp::GdipSetCompositingQuality(graphics, Gdiplus::CompositingQualityHighSpeed);
      gp::GdipDrawImageRectRectI(graphics, bitmap_, x, y, static_cast<INT>(width), static_cast<INT>(height), 0, 0,
                                 static_cast<INT>(width), static_cast<INT>(height), Gdiplus::UnitPixel, attributes,
                                 nullptr, nullptr);
      gp::GdipDisposeImageAttributes(attributes);
    }
    gp::GdipDeleteGraphics(graphics);
  }

 private:
  Gdiplus::GpBitmap* bitmap_ = nullptr;
};

BOOL CALLBACK AddPngName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
  // A resource name is either a number packed into the pointer or a real string. Only numbers are
  // collected, since ResourceBytes is called with a number; returning TRUE keeps the enumeration
  // going.
  if (IS_INTRESOURCE(name)) reinterpret_cast<std::vector<int>*>(list)->push_back(static_cast<int>(LOWORD(name)));
  return TRUE;
}

// The holder draws what GDI+'s own decoding of the same bytes draws, at its
// own size and at every opacity the banners fade through, over a background
// that shows any difference in colour or alpha: for every picture of the
// installer, and for one with every colour value at every alpha value.
TEST(SmartBitmap, DrawsThePixelsOfGdiplusOwnDecoding) {
  std::vector<std::pair<std::string, std::string>> pictures;  // name, bytes
  pictures.emplace_back("every value at every alpha",
                        MakePng(256, 256, [](int x, int y) { return Argb(y, x, 255 - x, (x * 7 + y) & 0xFF); }));
  HMODULE installer = LoadLibraryExW(systest::InstallerPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(installer, nullptr);
  std::vector<int> ids;
  EnumResourceNamesW(installer, L"PNG", &AddPngName, reinterpret_cast<LONG_PTR>(&ids));
  // Guards against passing on an empty or shortened list.
  ASSERT_GE(ids.size(), 252u);
  for (const int id : ids) {
    const auto bytes = ResourceBytes(installer, id, L"PNG");
    ASSERT_TRUE(bytes) << id;
    pictures.emplace_back("PNG " + std::to_string(id), std::string(bytes->begin(), bytes->end()));
  }
  FreeLibrary(installer);

  // Outlives the loop, so each reference bitmap is disposed of before GDI+ is shut down.
  GdiplusSession session;
  for (const auto& [name, png] : pictures) {
    SmartBitmap ours;
    ASSERT_TRUE(ours.LoadFromMemory(png.data(), png.size())) << name;
    const GdiplusPicture reference(png);
    ASSERT_NE(reference.get(), nullptr) << name;
    const int width = ours.Width();
    const int height = ours.Height();
    for (const int percent : {-1, 0, 10, 20, 30, 40, 50, 100}) {
      // One spare pixel on each side also catches drawing outside the picture.
      Canvas mine(width + 2, height + 2, RGB(23, 140, 201));
      Canvas theirs(width + 2, height + 2, RGB(23, 140, 201));
      if (percent < 0) {
        ours.DrawAt(1, 1, mine.dc());
      } else {
        ours.DrawFaded(1, 1, mine.dc(), percent);
      }
      reference.Draw(theirs.dc(), 1, 1, percent);
      ASSERT_EQ(mine.Pixels(), theirs.Pixels()) << name << (percent < 0 ? " drawn" : " faded ") << percent;
    }
  }
}

// A PNG in a form the holder's decoder leaves to GDI+ (grey, here) is still
// decoded, by GDI+.
TEST(SmartBitmap, OtherFormsAreDecodedByGdiplus) {
  std::string rows;
  // Each row is a filter byte of 0 (none) followed by two grey samples: 40 and 90, then 140 and
  // 90.
  for (int y = 0; y < 2; ++y) rows += std::string{'\0', static_cast<char>(40 + 100 * y), static_cast<char>(90)};
  const std::span<const std::uint8_t> raw(reinterpret_cast<const std::uint8_t*>(rows.data()), rows.size());
  auto be32 = [](std::uint32_t v) {
    return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                       static_cast<char>(v)};
  };
  // The length counts the body alone, while the checksum covers type and body together.
  auto chunk = [&be32](const std::string& type, const std::string& body) {
    const std::string typed = type + body;
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(typed.data()), typed.size());
    return be32(static_cast<std::uint32_t>(body.size())) + typed + be32(Crc32(bytes));
  };
  // A zlib stream with one final, uncompressed block: the length, its complement, the rows as they
  // are, then the Adler-32 of the rows. The high length bytes can be fixed because the rows are
  // only 6 bytes long.
  const std::string stored =
      std::string{'\x78', '\x01', '\x01', static_cast<char>(rows.size()), '\0', static_cast<char>(~rows.size()),
                  '\xFF'} +
      rows + be32(Adler32(raw));
  const std::string grey = std::string("\x89PNG\r\n\x1a\n") +
                           chunk("IHDR", be32(2) + be32(2) + std::string{8, 0, 0, 0, 0}) + chunk("IDAT", stored) +
                           chunk("IEND", "");
  SmartBitmap picture;
  ASSERT_TRUE(picture.LoadFromMemory(grey.data(), grey.size()));
  Canvas canvas(2, 2, kBackground);
  picture.DrawAt(0, 0, canvas.dc());
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(40, 40, 40));
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(90, 90, 90));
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
  // Wiped before being freed, so a picture still reading the caller's bytes would fail visibly
  // rather than by luck.
  std::fill(copy->begin(), copy->end(), '\0');
  delete copy;
  Canvas canvas(8, 6, kBackground);
  picture.DrawAt(0, 0, canvas.dc());
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(255, 0, 0));
}

TEST(CMemDC, FillsWithTheTargetsBackgroundAndCopiesOnRelease) {
  Canvas target(40, 30, RGB(0, 0, 0));
  SetBkColor(target.dc(), RGB(1, 2, 3));
  // Right and bottom are exclusive: pixel (29, 24) is the last one copied back and column 30 stays
  // black.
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

// FALSE leaves every message to the default dialog handling.
INT_PTR CALLBACK EmptyDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(CMemDC, OverADialogIsFilledWithButtonFace) {
  // The three words must follow DLGTEMPLATE directly, as the dialog manager reads them in place;
  // zeros mean no menu, the standard dialog class and an empty title.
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
    // Without a rectangle the caller leaves the area to CMemDC.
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
    // One odd pixel in the plain fill shows that the copy arrives unshifted.
    SetPixel(memory.dc(), 4, 4, RGB(9, 9, 9));
    EXPECT_EQ(target.Pixel(4, 4), RGB(0, 0, 0));
  }
  EXPECT_EQ(target.Pixel(0, 0), RGB(0, 255, 0));
  EXPECT_EQ(target.Pixel(4, 4), RGB(9, 9, 9));
  EXPECT_EQ(target.Pixel(19, 9), RGB(0, 255, 0));
}

}  // namespace
}  // namespace zantu::controls_test
