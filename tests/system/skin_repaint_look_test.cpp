// A skinned control whose pictures are partly transparent keeps its look
// however often it is repainted in place: the close box (its three pictures
// have alpha) and the banner board once its banner has faded in. Each case
// repaints one control 50 times the way the wizard or Windows repaints it and
// compares what the screen shows of it with its first settled look.
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "skin_pixels.h"
#include "skin_session.h"

namespace zantu::systest::skin {
namespace {

constexpr int kRepaints = 50;

enum class Repaint {
  kItself,           // the control alone, without erasing (as a hover change does)
  kItselfErasing,    // the control alone, erasing (as a press does)
  kDisabledEnabled,  // disabled, then enabled again (as the installation page does)
  kWithTheDialog,    // the dialog's area behind it, erased, with the control (a window that went away)
};

struct RepaintCase {
  const char* name;
  int page;  // 1: the language page; 2: the download page, its first banner faded in
  int control;
  Repaint how;
};

void RepaintOnce(HWND dialog, HWND control, Repaint how) {
  switch (how) {
    case Repaint::kItself:
      RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      break;
    case Repaint::kItselfErasing:
      RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
      break;
    case Repaint::kDisabledEnabled:
      EnableWindow(control, FALSE);
      RedrawWindow(control, nullptr, nullptr, RDW_UPDATENOW);
      EnableWindow(control, TRUE);
      RedrawWindow(control, nullptr, nullptr, RDW_UPDATENOW);
      break;
    case Repaint::kWithTheDialog: {
      const RECT area = RectInParent(dialog, control);
      RedrawWindow(dialog, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      break;
    }
  }
}

double MeanBrightness(const ScreenShot& shot) {
  if (shot.pixels.empty()) return 0;
  double sum = 0;
  for (std::uint32_t pixel : shot.pixels) sum += ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF);
  return sum / (3.0 * static_cast<double>(shot.pixels.size()));
}

int DifferingPixels(const ScreenShot& a, const ScreenShot& b) {
  if (a.pixels.size() != b.pixels.size()) return static_cast<int>(a.pixels.size());
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i] ? 1 : 0;
  return differing;
}

// The control's pixels once they have not changed for `same_looks` looks
// 100 ms apart: what the wizard drew has reached the screen (Wine copies a
// window's drawing to the display a little later), and a fade (200 ms) has
// ended.
ScreenShot SettledLook(HWND control, int same_looks = 5) {
  RECT area{};
  GetWindowRect(control, &area);
  ScreenShot shot = CaptureScreen(area);
  int same = 0;
  WaitUntil(
      [&] {
        Sleep(100);  // the pause between two looks; the wait is bounded by the condition
        ScreenShot again = CaptureScreen(area);
        same = again == shot ? same + 1 : 0;
        shot = std::move(again);
        return same >= same_looks;
      },
      10000);
  return shot;
}

class RepaintLookTest : public ::testing::TestWithParam<RepaintCase> {
 protected:
  void SetUp() override {
    // The cursor away from the wizard, so no button shows its hover picture.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
};

TEST_P(RepaintLookTest, TheControlLooksAsAtItsFirstPaint) {
  const RepaintCase& c = GetParam();
  PackageServer server(std::string(kHeldPackageSize, 'p'), /*held=*/true);
  WizardRun run(std::wstring(L"repaint_look_") + std::wstring(c.name, c.name + strlen(c.name)));
  HWND dialog = run.Start(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 1));
  if (c.page == 2) {
    ClickControl(dialog, IDC_LANG_ENGLISH);
    ASSERT_TRUE(wizard::WaitForPage(dialog, 2));
    ASSERT_TRUE(WaitForHalfDownloaded(dialog, server));
  }
  HWND control = GetDlgItem(dialog, c.control);
  ASSERT_TRUE(IsWindowVisible(control));
  const ScreenShot first = SettledLook(control);
  ASSERT_FALSE(first.pixels.empty());

  // Where the dialog repaints first, the screen may show its background
  // before the control's own drawing: each look then waits for the screen
  // to settle. Elsewhere the screen shows the old look or the new one.
  const bool settle_each = c.how == Repaint::kWithTheDialog;
  int first_differing = 0;
  int most_differing = 0;
  for (int i = 1; i <= kRepaints; ++i) {
    RepaintOnce(dialog, control, c.how);
    RECT area{};
    GetWindowRect(control, &area);
    const int differing = DifferingPixels(first, settle_each ? SettledLook(control, 1) : CaptureScreen(area));
    if (differing != 0 && first_differing == 0) first_differing = i;
    most_differing = std::max(most_differing, differing);
  }
  const ScreenShot last = SettledLook(control);
  if (first_differing == 0) first_differing = DifferingPixels(first, last) != 0 ? kRepaints : 0;
  if (first_differing == 0) return;
  ADD_FAILURE() << "from repaint " << first_differing << " on, up to " << most_differing << " of "
                << first.pixels.size() << " pixels differ from the first paint; mean brightness "
                << MeanBrightness(first) << " at first, " << MeanBrightness(last) << " after " << kRepaints
                << " repaints";
}

INSTANTIATE_TEST_SUITE_P(
    Controls, RepaintLookTest,
    ::testing::Values(RepaintCase{"CloseBoxItself", 1, IDC_CLOSE_BOX, Repaint::kItself},
                      RepaintCase{"CloseBoxErasing", 1, IDC_CLOSE_BOX, Repaint::kItselfErasing},
                      RepaintCase{"CloseBoxDisabledEnabled", 1, IDC_CLOSE_BOX, Repaint::kDisabledEnabled},
                      RepaintCase{"CloseBoxWithTheDialog", 1, IDC_CLOSE_BOX, Repaint::kWithTheDialog},
                      RepaintCase{"BannerItself", 2, IDC_BANNER, Repaint::kItself},
                      RepaintCase{"BannerWithTheDialog", 2, IDC_BANNER, Repaint::kWithTheDialog}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantu::systest::skin
