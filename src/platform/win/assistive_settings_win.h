#pragma once
// The two system settings that say a user relies on the keyboard or a screen
// reader: "display keyboard interfaces that would otherwise be hidden"
// (SPI_GETKEYBOARDPREF) and "a screen reader is running" (SPI_GETSCREENREADER,
// which the screen reader sets). Two SystemParametersInfoW calls, cheap
// enough to read at start; nothing else is read then.
namespace zantu {

struct AssistiveSettings {
  bool keyboard_preference = false;
  bool screen_reader = false;
};

// The system's answers; a setting that cannot be read counts as off.
AssistiveSettings ReadAssistiveSettings();

// After WM_SETTINGCHANGE: the system's answers, and where one says off, the
// saved setting ("On" under HKCU\Control Panel\Accessibility\Keyboard
// Preference and \Blind Access). Wine 8 keeps each process's own copy of
// these settings and does not refresh it when another process changes them
// (measured); the change is saved there and announced with the message.
AssistiveSettings ReadChangedAssistiveSettings();

}  // namespace zantu
