#pragma once
// Every way out of the wizard, every page button and every key that reaches
// the dialog, decided in one place: what arrives, the page, the state of the
// run and the keyboard mode in; what the dialog does out. The dialog only
// carries out the answer.
#include <cstdint>
#include <optional>

namespace zantu {

enum class WayOut : std::uint8_t {
  kNext,                  // a click of Next (or "Finish")
  kBack,                  // a click of Back
  kCancelButton,          // a click of Cancel (or "Skip")
  kSystemClose,           // the system's close command: Alt+F4, the taskbar
  kSystemCloseConfirmed,  // Yes to the question the system close asked
  kCloseBox,              // a click of the small close box
  kCloseBoxConfirmed,     // Yes to the close box's question
  kLanguageButton,        // a click of an enabled language button
  kEnter,                 // Enter with the focus outside a picture button (the dialog's IDOK)
  kEscape,                // Esc anywhere (the dialog's IDCANCEL)
  kKeyOnPictureButton,    // Space or Enter while a picture button has the focus
};

// The keyboard mode: either system setting that says the user relies on the
// keyboard or on a screen reader turns it on. Off, the picture buttons are
// mouse-only and nothing shows the focus.
constexpr bool KeyboardModeOn(bool keyboard_preference, bool screen_reader) {
  return keyboard_preference || screen_reader;
}

// The state of the run when it arrives.
struct WizardMoment {
  int page = 1;                    // the stored page number
  bool finishing = false;          // the finish or Skip has begun
  bool installer_running = false;  // the installation worker has not ended
  bool keyboard_mode = false;      // Windows says the user relies on the keyboard or a screen reader
};

enum class WayOutAction : std::uint8_t {
  kNothing,
  kNextPage,             // OnNext: page number + 1
  kPreviousPage,         // OnBack: page number - 1
  kChooseLanguage,       // switch to the button's language, then the next page
  kCancelPath,           // CancelWizard, then the dialog ends
  kSkip,                 // CancelWizard on the contact page: finished without the report, then ended
  kAskExitQuestion,      // the localised "Do you want to exit?"; Yes is kSystemCloseConfirmed
  kAskCloseBoxQuestion,  // the English question of the close box; Yes is kCloseBoxConfirmed
  kEndAtOnce,            // the dialog ends with the cancel result: no cancel path, no finish
  kPressButton,          // the key presses the focused picture button as a click would
};

WayOutAction DecideWayOut(WayOut way, const WizardMoment& moment);

// The commands the dialog manager sends for Enter and Esc (IDOK, IDCANCEL).
inline constexpr int kEnterCommand = 1;
inline constexpr int kEscapeCommand = 2;

// The way a click of a control, or one of those two commands, stands for;
// nullopt for a command that is no way out (the input pages' controls).
std::optional<WayOut> WayOutOfCommand(int id);

}  // namespace zantu
