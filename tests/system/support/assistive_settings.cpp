/*
 * Writes both settings to the user's profile, for good or for the life of a scoped object.
 */
#include "support/assistive_settings.h"

#include <windows.h>

namespace zantu::systest {

bool SetAssistiveSettings(bool keyboard_preference, bool screen_reader) {
  constexpr UINT kSaveAndAnnounce = SPIF_UPDATEINIFILE | SPIF_SENDCHANGE;
  // Both calls are made before the results are joined, so a failed first one does not skip the
  // second.
  const bool keyboard = SystemParametersInfoW(SPI_SETKEYBOARDPREF, keyboard_preference, nullptr, kSaveAndAnnounce);
  const bool reader = SystemParametersInfoW(SPI_SETSCREENREADER, screen_reader, nullptr, kSaveAndAnnounce);
  return keyboard && reader;
}

ScopedAssistiveSettings::ScopedAssistiveSettings(bool keyboard_preference, bool screen_reader)
    : applied_(SetAssistiveSettings(keyboard_preference, screen_reader)) {}

ScopedAssistiveSettings::~ScopedAssistiveSettings() { SetAssistiveSettings(false, false); }

}  // namespace zantu::systest
