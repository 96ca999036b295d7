#include "wizard/ways_out.h"

#include "res/resource.h"
#include "wizard/language_choice.h"
#include "wizard/page_sequence.h"

namespace zantu {

namespace {

// The cancel path on the contact page is Skip: the installation is finished
// without the report.
WayOutAction CancelPathOn(int page) { return page == kContactPage ? WayOutAction::kSkip : WayOutAction::kCancelPath; }

}  // namespace

WayOutAction DecideWayOut(WayOut way, const WizardMoment& moment) {
  switch (way) {
    case WayOut::kEnter:
    case WayOut::kEscape:
      // Neither closes the wizard nor moves it, in either mode.
      return WayOutAction::kNothing;
    case WayOut::kKeyOnPictureButton:
      // Mouse-only buttons, unless Windows says the user needs the keyboard.
      return moment.keyboard_mode ? WayOutAction::kPressButton : WayOutAction::kNothing;
    default:
      break;
  }
  // Once the finish has begun, nothing starts anything any more: a click or a
  // close that arrives while it waits is dropped.
  if (moment.finishing) return WayOutAction::kNothing;
  switch (way) {
    case WayOut::kNext:
      return WayOutAction::kNextPage;
    case WayOut::kBack:
      return WayOutAction::kPreviousPage;
    case WayOut::kLanguageButton:
      // A click queued behind the first one must not act on the page it led to.
      return moment.page == kLanguagePage ? WayOutAction::kChooseLanguage : WayOutAction::kNothing;
    default:
      break;
  }
  // Leaving while an earlier edition is removed or the package installs
  // could leave no edition at all: no way out until the worker has ended.
  if (moment.installer_running) return WayOutAction::kNothing;
  switch (way) {
    case WayOut::kCancelButton:
    case WayOut::kSystemCloseConfirmed:
      return CancelPathOn(moment.page);
    case WayOut::kSystemClose:
      return WayOutAction::kAskExitQuestion;
    case WayOut::kCloseBox:
      return WayOutAction::kAskCloseBoxQuestion;
    case WayOut::kCloseBoxConfirmed:
      return WayOutAction::kEndAtOnce;
    default:
      return WayOutAction::kNothing;
  }
}

std::optional<WayOut> WayOutOfCommand(int id) {
  switch (id) {
    case IDC_NEXT:
      return WayOut::kNext;
    case IDC_BACK:
      return WayOut::kBack;
    case IDC_CANCEL_BUTTON:
      return WayOut::kCancelButton;
    case IDC_CLOSE_BOX:
      return WayOut::kCloseBox;
    case kEnterCommand:
      return WayOut::kEnter;
    case kEscapeCommand:
      return WayOut::kEscape;
    default:
      if (LanguageForButton(id)) return WayOut::kLanguageButton;
      return std::nullopt;
  }
}

}  // namespace zantu
