#include "wizard/ways_out.h"

#include <gtest/gtest.h>

#include <optional>

#include "res/resource.h"

namespace zantu {
namespace {

using W = WayOut;
using A = WayOutAction;

struct Case {
  W way;
  int page;
  bool finishing;
  bool installer_running;
  bool keyboard_mode;
  A action;
};

// The ways out of the page sequence, the mends of earlier runs (one finish
// per click, no way out while the installer runs, the language buttons only
// on the language page) and the keys of the keyboard mode.
TEST(WizardWaysOut, OneTableForEveryWayOut) {
  const Case cases[] = {
      // The page buttons move the page number; nothing once the finish began.
      {W::kNext, 3, false, false, false, A::kNextPage},
      {W::kNext, 6, false, false, true, A::kNextPage},
      {W::kNext, 6, true, false, false, A::kNothing},
      {W::kBack, 3, false, false, false, A::kPreviousPage},
      {W::kBack, 3, true, false, false, A::kNothing},
      // Cancel ends through the cancel path; on the contact page it is Skip.
      {W::kCancelButton, 2, false, false, false, A::kCancelPath},
      {W::kCancelButton, 3, false, false, false, A::kCancelPath},
      {W::kCancelButton, 4, false, false, false, A::kCancelPath},
      {W::kCancelButton, 5, false, false, false, A::kCancelPath},
      {W::kCancelButton, 8, false, false, false, A::kCancelPath},
      {W::kCancelButton, 6, false, false, false, A::kSkip},
      {W::kCancelButton, 4, false, true, false, A::kNothing},
      {W::kCancelButton, 6, true, false, false, A::kNothing},
      // The system close asks first, on every page, the language page too.
      {W::kSystemClose, 1, false, false, false, A::kAskExitQuestion},
      {W::kSystemClose, 6, false, false, true, A::kAskExitQuestion},
      {W::kSystemClose, 4, false, true, false, A::kNothing},
      {W::kSystemClose, 6, true, false, false, A::kNothing},
      {W::kSystemCloseConfirmed, 1, false, false, false, A::kCancelPath},
      {W::kSystemCloseConfirmed, 2, false, false, false, A::kCancelPath},
      {W::kSystemCloseConfirmed, 6, false, false, false, A::kSkip},
      {W::kSystemCloseConfirmed, 4, false, true, false, A::kNothing},
      // The close box asks its own question and ends without the cancel path.
      {W::kCloseBox, 1, false, false, false, A::kAskCloseBoxQuestion},
      {W::kCloseBox, 6, false, false, false, A::kAskCloseBoxQuestion},
      {W::kCloseBox, 4, false, true, false, A::kNothing},
      {W::kCloseBox, 6, true, false, false, A::kNothing},
      {W::kCloseBoxConfirmed, 2, false, false, false, A::kEndAtOnce},
      {W::kCloseBoxConfirmed, 6, false, false, false, A::kEndAtOnce},
      {W::kCloseBoxConfirmed, 4, false, true, false, A::kNothing},
      // A language button acts on the language page only.
      {W::kLanguageButton, 1, false, false, false, A::kChooseLanguage},
      {W::kLanguageButton, 1, false, false, true, A::kChooseLanguage},
      {W::kLanguageButton, 2, false, false, false, A::kNothing},
      {W::kLanguageButton, 8, false, false, false, A::kNothing},
      // Space or Enter on a focused picture button presses it in the keyboard
      // mode only; the click it makes is then decided like any other.
      {W::kKeyOnPictureButton, 1, false, false, true, A::kPressButton},
      {W::kKeyOnPictureButton, 3, false, false, true, A::kPressButton},
      {W::kKeyOnPictureButton, 1, false, false, false, A::kNothing},
      {W::kKeyOnPictureButton, 3, false, false, false, A::kNothing},
  };
  for (const Case& c : cases) {
    const WizardMoment moment{c.page, c.finishing, c.installer_running, c.keyboard_mode};
    EXPECT_EQ(DecideWayOut(c.way, moment), c.action)
        << "way " << static_cast<int>(c.way) << ", page " << c.page << ", finishing " << c.finishing
        << ", installer running " << c.installer_running << ", keyboard mode " << c.keyboard_mode;
  }
}

// Enter (outside a picture button) and Esc never close or move the wizard:
// on no page, in no state, in neither mode.
TEST(WizardWaysOut, EnterAndEscapeDoNothingAnywhere) {
  for (const W way : {W::kEnter, W::kEscape})
    for (int page = 1; page <= 9; ++page)
      for (const bool finishing : {false, true})
        for (const bool running : {false, true})
          for (const bool keyboard : {false, true})
            EXPECT_EQ(DecideWayOut(way, {page, finishing, running, keyboard}), A::kNothing)
                << "way " << static_cast<int>(way) << ", page " << page;
}

TEST(WizardWaysOut, TheCommandsThatAreWaysOut) {
  struct Case {
    int id;
    std::optional<W> way;
  };
  const Case cases[] = {
      {IDC_NEXT, W::kNext},
      {IDC_BACK, W::kBack},
      {IDC_CANCEL_BUTTON, W::kCancelButton},
      {IDC_CLOSE_BOX, W::kCloseBox},
      {IDC_LANG_ENGLISH, W::kLanguageButton},
      {IDC_LANG_GERMAN, W::kLanguageButton},
      {IDC_LANG_ITALIAN, W::kLanguageButton},
      {kEnterCommand, W::kEnter},
      {kEscapeCommand, W::kEscape},
      {IDC_LANGUAGE, std::nullopt},  // the hidden language button does nothing
      {IDC_HELP_BUTTON, std::nullopt},
      {IDC_ACCEPT, std::nullopt},
      {IDC_BROWSE, std::nullopt},
      {IDC_OPTION_TRAY, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(WayOutOfCommand(c.id), c.way) << c.id;
}

TEST(WizardWaysOut, EitherSettingTurnsTheKeyboardModeOn) {
  EXPECT_FALSE(KeyboardModeOn(false, false));
  EXPECT_TRUE(KeyboardModeOn(true, false));
  EXPECT_TRUE(KeyboardModeOn(false, true));
  EXPECT_TRUE(KeyboardModeOn(true, true));
}

}  // namespace
}  // namespace zantu
