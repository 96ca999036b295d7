#pragma once
// Reading back what the installer leaves on the all-users desktop.
#include <string>

namespace zantu::systest {

// The all-users desktop's "ZANTU PC Cleaner.lnk".
std::wstring CommonDesktopLink();

// The target of a shell link file, loaded back through IShellLinkW and
// IPersistFile; empty when it cannot be read. COM must be initialised.
std::wstring LinkTarget(const std::wstring& link);

}  // namespace zantu::systest
