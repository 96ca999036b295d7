#pragma once
// Folder texts as Windows takes them, checked without Windows: what the
// elevated installer may hand to the Windows Installer, the product's links
// and its start, and what it refuses before any of them sees the text.
#include <cstddef>
#include <string>
#include <string_view>

namespace zantu {

// The longest path the wide file functions take.
inline constexpr std::size_t kMostPathChars = 32767;

enum class FolderPathProblem {
  kNone,
  // A character no path can hold: a control character (U+0000 to U+001F),
  // one of " * ? < > |, or a colon other than a drive's.
  kBadCharacter,
  // Not "X:\..." (or "X:/...") and not "\\server\share...": a relative text,
  // a drive-relative "C:x", a rooted "\x", an empty text, or the device
  // namespace "\\.\".
  kNotAbsolute,
  // A part that names a device, in any letter case and with or without an
  // extension: CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$.
  kDeviceName,
  // More than kMostPathChars characters.
  kTooLong,
};

FolderPathProblem CheckFolderPath(std::u16string_view text);

// True for "X:\..." or "X:/..." (a drive letter in either case) and for a
// network folder "\\server\share..." with a server other than "." and "?".
bool IsAbsolutePath(std::u16string_view text);

// The folder without separators at its end, unless it is a drive's root
// ("C:\" stays): so that "<folder>\<file>" has one separator, and no quoted
// folder on a command line ends with a backslash before its closing quote.
std::u16string WithoutTrailingSeparators(std::u16string_view folder);

}  // namespace zantu
