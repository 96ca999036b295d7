#include "platform/win/assistive_settings_win.h"

#include <windows.h>

namespace zantu {

namespace {

bool SettingOn(UINT action) {
  BOOL on = FALSE;
  return SystemParametersInfoW(action, 0, &on, 0) && on;
}

}  // namespace

AssistiveSettings ReadAssistiveSettings() {
  return {SettingOn(SPI_GETKEYBOARDPREF), SettingOn(SPI_GETSCREENREADER)};
}

}  // namespace zantu
