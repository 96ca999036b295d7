/*
 * Makes the all-users desktop match the option, building the link path once so that unticking
 * deletes the same file that ticking creates.
 */
#include "finish/finish_desktop_link.h"

#include "finish/finish_paths.h"

namespace zantu {

void ApplyDesktopShortcutOption(bool checked, std::u16string_view folder, DesktopLinkPort& port) {
  const auto desktop = port.CommonDesktopFolder();
  if (!desktop) return;
  const std::u16string link = DesktopLinkPath(*desktop);
  if (checked)
    port.CreateShellLink(link, ProductExecutablePath(folder));
  else
    port.DeleteLink(link);  // a missing file is no error
}

}  // namespace zantu
