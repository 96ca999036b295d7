#pragma once
// Saves what the screen shows of a window as a PNG file, so anyone can look
// at what a user sees.
#include <windows.h>

#include <string>

namespace zantu::systest {

// A GDI+ start-up for as long as it lives (encoding and decoding need one).
class GdiplusSession {
 public:
  GdiplusSession();
  ~GdiplusSession();
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  bool ok() const { return ok_; }

 private:
  ULONG_PTR token_ = 0;
  bool ok_ = false;
};

// The window's rectangle as drawn on the screen (it must be visible and on
// top). False when the capture or the encoding failed.
bool SaveWindowScreenshot(HWND window, const std::wstring& png_path);

// The folder the system tests save their screenshots in (build\win\screenshots).
std::wstring ScreenshotDir();

// Saves the window into ScreenshotDir() as <name>.png once what the screen
// shows of it has stopped changing (a banner fading in, late repaints), or
// after a few seconds.
void SaveSettledScreenshot(HWND window, const std::wstring& name);

}  // namespace zantu::systest
