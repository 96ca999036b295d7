/*
 * Reads two accessibility settings from the system and, after a change, from the user's registry
 * as well. The registry is asked only where the system says off, so it can turn a setting on but
 * never off.
 */
#include "platform/win/assistive_settings_win.h"

#include <windows.h>

namespace zantu {

namespace {

bool SettingOn(UINT action) {
  BOOL on = FALSE;
  return SystemParametersInfoW(action, 0, &on, 0) && on;
}

bool SavedSettingOn(const wchar_t* key) {
  // Room for three characters and the terminator; longer data makes the call fail and counts as
  // off.
  wchar_t text[4] = {};
  DWORD size = sizeof text;
  if (RegGetValueW(HKEY_CURRENT_USER, key, L"On", RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return false;
  // Only exactly "1" is on; "10" or "01" is off.
  return text[0] == L'1' && text[1] == L'\0';
}

}  // namespace

AssistiveSettings ReadAssistiveSettings() { return {SettingOn(SPI_GETKEYBOARDPREF), SettingOn(SPI_GETSCREENREADER)}; }

AssistiveSettings ReadChangedAssistiveSettings() {
  AssistiveSettings settings = ReadAssistiveSettings();
  if (!settings.keyboard_preference)
    settings.keyboard_preference = SavedSettingOn(L"Control Panel\\Accessibility\\Keyboard Preference");
  if (!settings.screen_reader) settings.screen_reader = SavedSettingOn(L"Control Panel\\Accessibility\\Blind Access");
  return settings;
}

}  // namespace zantu
