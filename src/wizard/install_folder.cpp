/*
 * Joins folder texts by plain string work, without asking the system whether a folder exists.
 */
#include "wizard/install_folder.h"

namespace zantu {

namespace {
constexpr char16_t kSeparator = u'\\';
}  // namespace

std::u16string AppendPath(std::u16string_view base, std::u16string_view more) {
  while (!more.empty() && more.front() == kSeparator) more.remove_prefix(1);
  if (base.empty()) return std::u16string(more);
  std::u16string joined(base);
  // back() needs a non-empty string, which the return above ensures. "C:\Apps" and "C:\Apps\" both
  // lead to the same joined path.
  if (joined.back() != kSeparator) joined += kSeparator;
  joined += more;
  return joined;
}

std::u16string DefaultInstallFolder(std::u16string_view program_files) {
  return AppendPath(program_files, kProductSubfolder);
}

std::u16string BrowsedInstallFolder(std::u16string_view chosen) { return AppendPath(chosen, kProductSubfolder); }

}  // namespace zantu
