#pragma once
// The shell and file-system services the wizard's input pages ask: the
// program-files folder, the folder browser and a volume's free space.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zantu {

// The program-files folder (created if missing, in its current form); for a
// 32-bit process on 64-bit Windows the 32-bit one. nullopt on failure.
std::optional<std::u16string> ProgramFilesFolder();

// Shows the shell's folder browser owned by `owner` (the whole namespace, an
// empty title, the new dialog style) and returns the chosen folder's
// file-system path. nullopt when cancelled, when the chosen item has no such
// path, or when the shell's allocator cannot be had.
std::optional<std::u16string> BrowseForFolder(HWND owner);

// The total number of free bytes of the volume with that root (not the part
// left to the user's quota); nullopt when the query fails.
std::optional<std::uint64_t> VolumeFreeBytes(const std::u16string& root);

}  // namespace zantu
