#pragma once
// Saves what the screen shows of a window as a PNG file, so anyone can look
// at what a user sees.
#include <windows.h>

#include <string>

namespace zantu::systest {

// The window's rectangle as drawn on the screen (it must be visible and on
// top). False when the capture or the encoding failed.
bool SaveWindowScreenshot(HWND window, const std::wstring& png_path);

// The folder the system tests save their screenshots in (build\win\screenshots).
std::wstring ScreenshotDir();

}  // namespace zantu::systest
