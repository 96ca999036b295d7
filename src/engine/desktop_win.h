#pragma once
// DesktopPort over the shell's special folders.
#include "engine/desktop_port.h"

namespace zantu {

class Win32Desktop : public DesktopPort {
 public:
  std::optional<std::u16string> CommonDesktopFolder() override;
  void DeleteFile(const std::u16string& path) override;
};

}  // namespace zantu
