#pragma once
// Where the finish finds the installed product and puts its desktop link.
#include <string>
#include <string_view>

namespace zantu {

// The destination folder followed by \ZANTU PC Cleaner.exe (plain
// concatenation: the folder text is used as the user left it).
std::u16string ProductExecutablePath(std::u16string_view folder);

// The all-users desktop folder followed by \ZANTU PC Cleaner.lnk.
std::u16string DesktopLinkPath(std::u16string_view desktop_folder);

// The start-up command: a double quote, the product's executable, a double
// quote and " -h".
std::u16string MonitoringCommandLine(std::u16string_view folder);

}  // namespace zantu
