// The wizard's look on every page, in English and in French, read back from
// the screen: each page is saved as a screenshot, and where the look is an
// exact rule the pixels are checked against the installer's own pictures:
// the background composition of the page, its heading and no other, the
// panel's lines, and where the progress fill ends.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "skin_pixels.h"
#include "skin_session.h"
#include "support/screenshot.h"

namespace zantu::systest::skin {
namespace {

constexpr int kBackgroundPng = 132;
constexpr int kTitleStripPng = 175;
constexpr int kContentPanelPng = 176;
constexpr int kContactPicturePng = 190;
constexpr int kFillColumnPng = 1249;
constexpr int kTrackColumnPng = 1250;

constexpr POINT kBackgroundAt{0, 0};
constexpr POINT kTitleStripAt{53, 143};
constexpr POINT kContentPanelAt{53, 207};
constexpr POINT kHeadingAt{73, 154};
constexpr POINT kContactPictureAt{100, 222};
constexpr int kContactPictureWidth = 113;
constexpr int kContactPictureHeight = 80;
// The largest heading of any language.
constexpr int kWidestHeading = 430;
constexpr int kTallestHeading = 45;

constexpr std::uint32_t kLineColour = Rgb(249, 249, 249);

// The four headings: A download, B installation and options, C licence and
// folder, D contact.
enum Heading : int { kNoHeading = -1, kHeadingA = 0, kHeadingB, kHeadingC, kHeadingD };
constexpr int kHeadingCount = 4;

struct Language {
  const WalkLanguage& walk;
  std::array<int, kHeadingCount> headings;
};
constexpr Language kEnglish{kEnglishWalk, {177, 178, 179, 205}};
constexpr Language kFrench{kFrenchWalk, {195, 196, 202, 207}};
constexpr const Language* kLanguages[] = {&kEnglish, &kFrench};

// A one-pixel line drawn from (from_x, y) to (to_x, y): like every line drawn
// from point to point, it stops before its end point.
struct Line {
  int from_x;
  int to_x;
  int y;
};

struct PageLook {
  int page;
  bool strip_and_panel;
  int heading;
  bool contact_picture;
  std::vector<Line> lines;
};

const std::vector<PageLook>& Looks() {
  static const std::vector<PageLook> looks = {
      {1, false, kNoHeading, false, {}},
      {2, true, kHeadingA, false, {}},
      {3, true, kHeadingC, false, {{420, 685, 348}, {420, 685, 347}}},
      {4, true, kHeadingB, false, {}},
      {5, true, kHeadingB, false, {}},
      {6, true, kHeadingD, true, {{60, 685, 348}}},
      {8, true, kNoHeading, false, {}},
  };
  return looks;
}

const PageLook& LookOf(int page) {
  for (const PageLook& look : Looks())
    if (look.page == page) return look;
  ADD_FAILURE() << "no look for page " << page;
  return Looks().front();
}

// Client pixels that a visible control covers: what shows there is the
// control's own painting, not the background's.
class CoveredPixels {
 public:
  CoveredPixels(HWND dialog, int width, int height)
      : width_(width), height_(height), covered_(static_cast<std::size_t>(width) * height, 0) {
    std::vector<HWND> children;
    EnumChildWindows(dialog, &Collect, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
      if (!IsWindowVisible(child)) continue;
      const RECT r = RectInParent(dialog, child);
      for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, height_); ++y)
        for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, width_); ++x) covered_[Index(x, y)] = 1;
    }
  }
  bool At(int x, int y) const { return covered_[Index(x, y)] != 0; }

 private:
  static BOOL CALLBACK Collect(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
  }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<std::uint8_t> covered_;
};

// What the page's background should show at each client pixel, from the
// pictures and the page's row of the composition table. Unknown where a
// picture is partly transparent: the blend there is the drawing library's.
class Composition {
 public:
  static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;

  Composition(int width, int height) : width_(width), height_(height), pixels_(Size(), kUnknown) {}

  void Draw(const Picture& picture, POINT at) {
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const int cx = at.x + x, cy = at.y + y;
        if (!Inside(cx, cy)) continue;
        const std::uint32_t pixel = picture.At(x, y);
        const int alpha = AlphaOf(pixel);
        if (alpha == kOpaque)
          Set(cx, cy, RgbOf(pixel));
        else if (alpha != 0)
          Set(cx, cy, kUnknown);
      }
    }
  }
  void Draw(const Line& line) {
    for (int x = line.from_x; x < line.to_x; ++x)
      if (Inside(x, line.y)) Set(x, line.y, kLineColour);
  }

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  ScreenShot AsShot() const {
    ScreenShot shot;
    shot.width = width_;
    shot.height = height_;
    shot.pixels = pixels_;
    for (auto& pixel : shot.pixels)
      if (pixel == kUnknown) pixel = Rgb(255, 0, 255);
    return shot;
  }

 private:
  std::size_t Size() const { return static_cast<std::size_t>(width_) * height_; }
  void Set(int x, int y, std::uint32_t value) { pixels_[static_cast<std::size_t>(y) * width_ + x] = value; }

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

class SkinPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(images_.loaded());
    // The cursor away from the wizard, so no button shows its hover picture.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  }

  Composition Compose(const PageLook& look, const Language& language, int width, int height) {
    Composition composition(width, height);
    composition.Draw(images_.Png(kBackgroundPng), kBackgroundAt);
    if (look.strip_and_panel) {
      composition.Draw(images_.Png(kTitleStripPng), kTitleStripAt);
      composition.Draw(images_.Png(kContentPanelPng), kContentPanelAt);
    }
    if (look.heading != kNoHeading) composition.Draw(images_.Png(language.headings[look.heading]), kHeadingAt);
    if (look.contact_picture) composition.Draw(images_.Png(kContactPicturePng), kContactPictureAt);
    for (const Line& line : look.lines) composition.Draw(line);
    return composition;
  }

  // Saves the page as the user sees it and checks its look.
  void CheckPage(HWND dialog, const Language& language, int page) {
    SCOPED_TRACE(std::string("page ") + std::to_string(page) + " in " + wizard::Narrow(language.walk.tag));
    ASSERT_EQ(wizard::ShownPage(dialog), page);
    const ScreenShot shot = CaptureSettled(dialog);
    ASSERT_FALSE(shot.pixels.empty());
    const std::wstring name = std::wstring(L"skin-") + language.walk.tag + L"-" + std::to_wstring(page);
    EXPECT_TRUE(SavePng(shot, ScreenshotDir() + L"\\" + name + L".png"));

    const PageLook& look = LookOf(page);
    const CoveredPixels covered(dialog, shot.width, shot.height);
    const Composition expected = Compose(look, language, shot.width, shot.height);
    CheckComposition(shot, covered, expected, name);
    CheckStripAndPanel(shot, covered, look);
    CheckHeadings(shot, covered, expected, look, language);
    CheckLines(shot, covered, look);
  }

  // Every pixel of the surface that no control covers shows the composition.
  void CheckComposition(const ScreenShot& shot, const CoveredPixels& covered, const Composition& expected,
                        const std::wstring& name) {
    int compared = 0, differing = 0;
    std::string first;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        if (covered.At(x, y) || expected.At(x, y) == Composition::kUnknown) continue;
        ++compared;
        if (shot.At(x, y) == expected.At(x, y)) continue;
        if (++differing <= 5)
          first += " (" + std::to_string(x) + "," + std::to_string(y) + ") shows " + Hex(shot.At(x, y)) + " for " +
                   Hex(expected.At(x, y)) + ";";
      }
    }
    EXPECT_GT(compared, shot.width * shot.height / 3) << "too little of the surface to judge";
    EXPECT_EQ(differing, 0) << differing << " of " << compared << " pixels differ:" << first;
    if (differing) SavePng(expected.AsShot(), ScreenshotDir() + L"\\" + name + L"-expected.png");
  }

  // The title strip and the panel differ from the background under them in
  // many pixels; those show the strip and panel on every page but the first,
  // and the background there. Pixels that a page draws over them (headings,
  // the contact picture, the lines) are left out on every page.
  void CheckStripAndPanel(const ScreenShot& shot, const CoveredPixels& covered, const PageLook& look) {
    const RECT drawn_over[] = {
        {kHeadingAt.x, kHeadingAt.y, kHeadingAt.x + kWidestHeading, kHeadingAt.y + kTallestHeading},
        {kContactPictureAt.x, kContactPictureAt.y, kContactPictureAt.x + kContactPictureWidth,
         kContactPictureAt.y + kContactPictureHeight}};
    const auto left_out = [&](int x, int y) {
      for (const RECT& r : drawn_over)
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
      for (const PageLook& any : Looks())
        for (const Line& line : any.lines)
          if (y == line.y && x >= line.from_x && x < line.to_x) return true;
      return false;
    };
    const Picture& background = images_.Png(kBackgroundPng);
    int distinct = 0, showing_background = 0;
    for (const auto& [id, at] :
         {std::pair{kTitleStripPng, kTitleStripAt}, std::pair{kContentPanelPng, kContentPanelAt}}) {
      const Picture& picture = images_.Png(id);
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          const int cx = at.x + x, cy = at.y + y;
          if (!shot.Inside(cx, cy) || covered.At(cx, cy) || left_out(cx, cy)) continue;
          if (RgbOf(picture.At(x, y)) == RgbOf(background.At(cx, cy))) continue;
          ++distinct;
          if (shot.At(cx, cy) == RgbOf(background.At(cx, cy))) ++showing_background;
        }
      }
    }
    ASSERT_GT(distinct, 1000) << "the strip and the panel hardly differ from the background";
    if (look.strip_and_panel)
      EXPECT_EQ(showing_background, 0) << "of " << distinct;
    else
      EXPECT_EQ(showing_background, distinct);
  }

  // The share of a heading's telling pixels that the screen shows: opaque
  // pixels of the heading that differ from what `under` gives there (the
  // strip for the page's own heading, the page's composition for the others;
  // headings with the same word in both languages have none).
  template <typename Under>
  std::pair<int, double> ShownShare(const ScreenShot& shot, const CoveredPixels& covered, int heading_id, Under under) {
    const Picture& heading = images_.Png(heading_id);
    int distinct = 0, shown = 0;
    for (int y = 0; y < heading.height; ++y) {
      for (int x = 0; x < heading.width; ++x) {
        const std::uint32_t pixel = heading.At(x, y);
        const int cx = kHeadingAt.x + x, cy = kHeadingAt.y + y;
        if (AlphaOf(pixel) != kOpaque || !shot.Inside(cx, cy) || covered.At(cx, cy)) continue;
        const std::optional<std::uint32_t> beneath = under(cx, cy);
        if (!beneath || RgbOf(pixel) == *beneath) continue;
        ++distinct;
        if (shot.At(cx, cy) == RgbOf(pixel)) ++shown;
      }
    }
    return {distinct, distinct ? static_cast<double>(shown) / distinct : 0.0};
  }

  // The page's heading shows whole over the strip; no other heading of either
  // language shows.
  void CheckHeadings(const ScreenShot& shot, const CoveredPixels& covered, const Composition& expected,
                     const PageLook& look, const Language& language) {
    constexpr double kCoincidingShare = 0.5;
    const Picture& strip = images_.Png(kTitleStripPng);
    const auto strip_under = [&](int x, int y) -> std::optional<std::uint32_t> {
      const int sx = x - kTitleStripAt.x, sy = y - kTitleStripAt.y;
      if (!strip.Inside(sx, sy)) return std::nullopt;
      return RgbOf(strip.At(sx, sy));
    };
    const auto page_under = [&](int x, int y) -> std::optional<std::uint32_t> {
      if (expected.At(x, y) == Composition::kUnknown) return std::nullopt;
      return expected.At(x, y);
    };
    for (const Language* other : kLanguages) {
      for (int h = 0; h < kHeadingCount; ++h) {
        const int id = other->headings[h];
        if (other == &language && h == look.heading) {
          const auto [distinct, share] = ShownShare(shot, covered, id, strip_under);
          EXPECT_GT(distinct, 200) << "heading " << id << " hardly differs from the strip";
          EXPECT_EQ(share, 1.0) << "heading " << id << " is not shown whole";
        } else {
          const auto [distinct, share] = ShownShare(shot, covered, id, page_under);
          EXPECT_LT(share, kCoincidingShare) << "heading " << id << " shows (" << distinct << " telling pixels)";
        }
      }
    }
  }

  // The panel's lines show where no control covers them; on pages without
  // lines the same rows show the panel.
  void CheckLines(const ScreenShot& shot, const CoveredPixels& covered, const PageLook& look) {
    for (const Line& line : look.lines) {
      int seen = 0, lined = 0;
      for (int x = line.from_x; x < line.to_x; ++x) {
        if (covered.At(x, line.y)) continue;
        ++seen;
        if (shot.At(x, line.y) == kLineColour) ++lined;
      }
      EXPECT_GT(seen, 50) << "line at y " << line.y << " is hidden by controls";
      EXPECT_EQ(lined, seen) << "line at y " << line.y;
      // It stops before its end point; the pixel before its start is panel.
      if (!covered.At(line.to_x, line.y)) {
        EXPECT_NE(shot.At(line.to_x, line.y), kLineColour);
      }
      if (!covered.At(line.from_x - 1, line.y)) {
        EXPECT_NE(shot.At(line.from_x - 1, line.y), kLineColour);
      }
    }
    if (!look.lines.empty()) return;
    for (const Line& line : LookOf(3).lines) {
      for (int x = line.from_x; x < line.to_x; ++x)
        if (!covered.At(x, line.y)) {
          EXPECT_NE(shot.At(x, line.y), kLineColour) << "(" << x << "," << line.y << ")";
        }
    }
  }

  // Half of the package received: the fill covers the columns from the left
  // end cap up to half the bar's width, and the track shows from there on.
  void CheckHalfFill(HWND dialog) {
    SCOPED_TRACE("progress at half");
    const ScreenShot shot = CaptureSettled(dialog);
    const RECT bar = RectInParent(dialog, GetDlgItem(dialog, IDC_PROGRESS));
    const int width = bar.right - bar.left;
    const int edge = width / 2;  // trunc(width * 0.5)
    constexpr int kEndCap = 4;
    constexpr int kFillTop = 2;
    const Picture& fill = images_.Png(kFillColumnPng);
    const Picture& track = images_.Png(kTrackColumnPng);
    // Rows above and below the centred percentage text.
    for (const int row : {kFillTop + 1, kFillTop + fill.height - 2}) {
      const std::uint32_t filled = RgbOf(fill.At(0, row - kFillTop));
      const std::uint32_t empty = RgbOf(track.At(0, row));
      ASSERT_NE(filled, empty);
      int last_filled = -1, first_empty = -1, wrong = 0;
      for (int x = kEndCap; x < width - kEndCap; ++x) {
        const std::uint32_t pixel = shot.At(bar.left + x, bar.top + row);
        if (pixel == filled) last_filled = x;
        if (pixel == empty && first_empty < 0) first_empty = x;
        if (pixel != (x < edge ? filled : empty)) ++wrong;
      }
      EXPECT_EQ(wrong, 0) << "row " << row << " of a bar " << width << " wide";
      EXPECT_EQ(last_filled, edge - 1) << "row " << row;
      EXPECT_EQ(first_empty, edge) << "row " << row;
    }
  }

  // One run over every page in the language, each page checked as it shows,
  // and the fill of the download held at half.
  void WalkEveryPage(const Language& language) {
    skin::WalkEveryPage(language.walk, L"skin_pages", [&](HWND dialog, int page) {
      CheckPage(dialog, language, page);
      if (page == 2) CheckHalfFill(dialog);
    });
  }

  InstallerImages images_;
};

TEST_F(SkinPagesTest, EveryPageInEnglish) { WalkEveryPage(kEnglish); }

TEST_F(SkinPagesTest, EveryPageInFrench) { WalkEveryPage(kFrench); }

}  // namespace
}  // namespace zantu::systest::skin
