#pragma once
// The licence text box of the licence and folder page: a read-only rich edit
// control the dialog creates itself, filled with an RTF document.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/win/handles_win.h"

namespace zantu {

class LicenceBox {
 public:
  LicenceBox() = default;
  LicenceBox(const LicenceBox&) = delete;
  LicenceBox& operator=(const LicenceBox&) = delete;

  // Creates the control as a visible child of the dialog with the id, a
  // border, a vertical scroll bar, multi-line and read-only, at the rectangle
  // (client pixels). The rich edit library is loaded from the system folder
  // only: RICHEDIT50W of msftedit.dll, else RichEdit20W of riched20.dll. False
  // when neither can be made; the page then simply has no licence text.
  [[nodiscard]] bool Create(HWND dialog, int id, const RECT& rect);

  HWND hwnd() const { return window_; }

  // Whether Tab reaches the box, so that the keyboard can scroll the licence.
  void SetTabStop(bool on);

  // Replaces the text with the document, read as RTF (EM_STREAMIN, SF_RTF).
  void StreamRtf(std::span<const std::uint8_t> rtf);

 private:
  // Kept loaded while the dialog lives: the control goes with the dialog's
  // window, before this object does.
  ScopedModule library_;
  HWND window_ = nullptr;
};

// A copy of the bytes of resource `id` of type "RTF" in `module` (null: the
// program). nullopt when the resource is missing, empty or cannot be locked.
std::optional<std::vector<std::uint8_t>> CopyRtfResource(HMODULE module, int id);

}  // namespace zantu
