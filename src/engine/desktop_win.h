#pragma once
// DesktopPort over the shell's special folders.
#include <windows.h>

#include "engine/desktop_port.h"

namespace zantu {

class WinDesktop : public DesktopPort {
 public:
  // `owner` is the window the special-folder lookup is made for, if any.
  explicit WinDesktop(HWND owner = nullptr) : owner_(owner) {}
  std::optional<std::u16string> CommonDesktopFolder() override;
  void DeleteLink(const std::u16string& path) override;

 private:
  HWND owner_;
};

}  // namespace zantu
