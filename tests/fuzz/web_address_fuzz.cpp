// Feeds arbitrary UTF-16 text to the checks the finish and page 3 make before
// an address or a folder reaches the shell or a command line: no text may
// crash them, and what they accept must hold none of the characters that
// would change what the shell or the command line does with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "finish/web_address.h"
#include "platform/folder_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string text(size / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
  if (zantu::IsOpenableWebAddress(text)) {
    if (text.size() > zantu::kMostWebAddressChars) std::abort();
    for (const char16_t c : text)
      if (c <= 0x20 || c == u'"' || c == u'\\' || c == u'|' || c == u'<' || c == u'>') std::abort();
  }
  if (zantu::CheckFolderPath(text) == zantu::FolderPathProblem::kNone) {
    if (!zantu::IsAbsolutePath(text)) std::abort();
    for (const char16_t c : text)
      if (c < 0x20 || c == u'"' || c == u'|' || c == u'<' || c == u'>' || c == u'*' || c == u'?') std::abort();
    const std::u16string trimmed = zantu::WithoutTrailingSeparators(text);
    if (zantu::CheckFolderPath(trimmed) != zantu::FolderPathProblem::kNone) std::abort();
  }
  return 0;
}
