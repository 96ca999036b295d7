#pragma once
// The destination folder as page 3 lets it lead on: checked, then made
// absolute and canonical by Windows, so that the Windows Installer, the
// "installfolder" value, the start-up entry and the desktop link all get the
// same text, and no text can add to a command line.
#include <optional>
#include <string>

namespace zantu {

// The canonical form of the folder text (GetFullPathNameW, without separators
// at its end), or nullopt when the text or that form fails CheckFolderPath.
std::optional<std::u16string> CanonicalInstallFolder(const std::u16string& text);

}  // namespace zantu
