#pragma once
// The limit on the paths CreateShellLink works with.
#include <cstddef>
#include <string_view>

namespace zantu {

// The link and target paths are handed to the shell in buffers of this many
// characters, the terminating NUL included.
inline constexpr std::size_t kShellLinkPathChars = 260;

// True when the path fits such a buffer with its NUL. A longer link path is
// not cut to fit: that would save the link under another name, in another
// folder, so no link is saved at all.
constexpr bool ShellLinkPathFits(std::u16string_view path) { return path.size() < kShellLinkPathChars; }

}  // namespace zantu
