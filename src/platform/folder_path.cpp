/*
 * Decides from the text alone whether Windows may be given a folder. CheckFolderPath tests length,
 * characters, absolute form and then each part for device names, and returns the first problem it
 * meets. It shares HasDrive with IsAbsolutePath and WithoutTrailingSeparators, so all three agree
 * on what a drive prefix is.
 */
#include "platform/folder_path.h"

#include <array>

#include "platform/utf16.h"

namespace zantu {

namespace {

constexpr char16_t kFirstPrintable = 0x20;

constexpr bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

constexpr bool IsDriveLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

bool HasDrive(std::u16string_view text) { return text.size() >= 2 && IsDriveLetter(text[0]) && text[1] == u':'; }

constexpr std::array<std::u16string_view, 6> kDevices = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
constexpr std::array<std::u16string_view, 2> kNumberedDevices = {u"COM", u"LPT"};

// A path part names a device when its name before the first dot, without the
// blanks Windows drops at its end, is a device's name.
bool NamesDevice(std::u16string_view part) {
  // Without a dot, find gives npos and substr keeps the whole part. "nul .txt" becomes "nul " here
  // and "nul" after the loop.
  std::u16string_view name = part.substr(0, part.find(u'.'));
  while (!name.empty() && name.back() == u' ') name.remove_suffix(1);
  const std::u16string upper = AsciiUpper(name);
  for (const std::u16string_view device : kDevices)
    if (upper == device) return true;
  // Exactly one digit from 1 to 9 must follow, so "COM1" matches while "COM0" and "COM10" do not.
  for (const std::u16string_view device : kNumberedDevices)
    if (upper.size() == 4 && std::u16string_view(upper).substr(0, 3) == device && upper[3] >= u'1' && upper[3] <= u'9')
      return true;
  return false;
}

}  // namespace

bool IsAbsolutePath(std::u16string_view text) {
  // A drive prefix settles the answer here: "C:x" is refused without being tried as a network
  // folder.
  if (HasDrive(text)) return text.size() >= 3 && IsSeparator(text[2]);
  if (text.size() < 2 || !IsSeparator(text[0]) || !IsSeparator(text[1])) return false;
  // "\\server\share": both parts present, and not the device namespace.
  const std::u16string_view rest = text.substr(2);
  std::size_t server_end = 0;
  while (server_end < rest.size() && !IsSeparator(rest[server_end])) ++server_end;
  const std::u16string_view server = rest.substr(0, server_end);
  // The last test refuses "\\server" with nothing behind it, and keeps server_end + 1 within the
  // text for the substr below.
  if (server.empty() || server == u"." || server == u"?" || server_end == rest.size()) return false;
  const std::u16string_view after = rest.substr(server_end + 1);
  return !after.empty() && !IsSeparator(after.front());
}

FolderPathProblem CheckFolderPath(std::u16string_view text) {
  if (text.size() > kMostPathChars) return FolderPathProblem::kTooLong;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Only the colon at index 1 after a drive letter passes; in "C:\a:b" the one at index 4 is
    // refused.
    const bool drive_colon = c == u':' && i == 1 && HasDrive(text);
    if (c < kFirstPrintable || (c == u':' && !drive_colon) ||
        std::u16string_view(u"\"*?<>|").find(c) != std::u16string_view::npos)
      return FolderPathProblem::kBadCharacter;
  }
  if (!IsAbsolutePath(text)) return FolderPathProblem::kNotAbsolute;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    if (NamesDevice(text.substr(start, end - start))) return FolderPathProblem::kDeviceName;
    // Steps over the separator. Doubled separators yield an empty part, which matches no device.
    start = end + 1;
  }
  return FolderPathProblem::kNone;
}

std::u16string WithoutTrailingSeparators(std::u16string_view folder) {
  // Three characters keep "C:\" whole. Without a drive the limit is 0, so a text of separators
  // alone becomes empty.
  const std::size_t root = HasDrive(folder) ? 3 : 0;
  while (folder.size() > root && IsSeparator(folder.back())) folder.remove_suffix(1);
  return std::u16string(folder);
}

}  // namespace zantu
