#pragma once
// The destination folder the wizard proposes and the one Browse makes of the
// folder the user picks.
#include <string>
#include <string_view>

#include "config/product_names.h"

namespace zantu {

// Appended to the program-files folder and to a browsed folder.
inline constexpr auto& kProductSubfolder = product_names::kFamilyAndProduct;

// The shell's path-append rule: base and more joined with exactly one
// backslash, whether or not base ends with one or more starts with some. An
// empty base gives more without its leading separators.
std::u16string AppendPath(std::u16string_view base, std::u16string_view more);

// The program-files folder followed by ZANTU PC Utilities\ZANTU PC Cleaner.
std::u16string DefaultInstallFolder(std::u16string_view program_files);

// The folder chosen in the folder browser followed by the same two levels,
// with one separator whether or not the chosen path ends with one.
std::u16string BrowsedInstallFolder(std::u16string_view chosen);

}  // namespace zantu
