/*
 * Turns the typed folder into one canonical path, or nullopt if a check or Windows itself refuses
 * it.
 */
#include "wizard/install_folder_check_win.h"

#include <windows.h>

#include <vector>

#include "platform/folder_path.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

std::optional<std::u16string> FullPathName(const std::u16string& text) {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length = GetFullPathNameW(Wide(text), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
    if (length == 0) return std::nullopt;
    // On success the length excludes the NUL and is below the buffer size; otherwise it is the
    // size needed, NUL included, and the loop tries again with that.
    if (length < buffer.size()) return FromWide(buffer.data(), length);
    buffer.resize(length);
  }
}

}  // namespace

std::optional<std::u16string> CanonicalInstallFolder(const std::u16string& text) {
  // Checked before the conversion because GetFullPathNameW completes a relative path from the
  // current directory, which would hide what was typed.
  if (CheckFolderPath(text) != FolderPathProblem::kNone) return std::nullopt;
  const std::optional<std::u16string> full = FullPathName(text);
  if (!full) return std::nullopt;
  // Checked again: Windows may make a device path of a part the first check
  // let through.
  std::u16string canonical = WithoutTrailingSeparators(*full);
  if (CheckFolderPath(canonical) != FolderPathProblem::kNone) return std::nullopt;
  return canonical;
}

}  // namespace zantu
