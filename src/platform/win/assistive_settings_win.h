#pragma once
// The two system settings that say a user relies on the keyboard or a screen
// reader: "display keyboard interfaces that would otherwise be hidden"
// (SPI_GETKEYBOARDPREF) and "a screen reader is running" (SPI_GETSCREENREADER,
// which the screen reader sets). Two SystemParametersInfoW calls, cheap
// enough to read at start and again on every WM_SETTINGCHANGE.
namespace zantu {

struct AssistiveSettings {
  bool keyboard_preference = false;
  bool screen_reader = false;
};

// A setting that cannot be read counts as off.
AssistiveSettings ReadAssistiveSettings();

}  // namespace zantu
