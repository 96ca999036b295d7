#pragma once
// Draws the keyboard mode's focus cue (controls/focus_cue.h): a frame one
// pixel wide of alternating black and white pixels. Unlike DrawFocusRect it
// does not invert, so drawing it twice, or over a picture that was only
// partly redrawn, still shows it.
#include <windows.h>

namespace zantu {

void DrawFocusFrame(HDC dc, const RECT& frame);

}  // namespace zantu
