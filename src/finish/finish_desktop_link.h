#pragma once
// The "Add Desktop Shortcut" option: a shell link on the all-users desktop.
#include <string>
#include <string_view>

#include "engine/desktop_port.h"

namespace zantu {

// The all-users desktop as the installation worker sees it, plus the shell
// link writer.
class DesktopLinkPort : public DesktopPort {
 public:
  // CreateShellLink(link, target). The finish goes on whatever the result;
  // the Windows adapter traces a link not written.
  virtual void CreateShellLink(const std::u16string& link, const std::u16string& target) = 0;
};

// Checked: a link at desktop + "\ZANTU PC Cleaner.lnk" to folder + "\ZANTU PC
// Cleaner.exe". Unchecked: that link file is deleted. Without a known desktop
// folder nothing happens.
void ApplyDesktopShortcutOption(bool checked, std::u16string_view folder, DesktopLinkPort& port);

}  // namespace zantu
