/*
 * Reads window texts and the program's own path into buffers sized to fit, and cuts the base name
 * out of that path.
 */
#include "platform/win/wide_win.h"

#include <vector>

namespace zantu {

std::u16string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, buffer.data(), length + 1);
  return FromWide(buffer.data(), static_cast<std::size_t>(copied > 0 ? copied : 0));
}

std::u16string ModulePath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  while (true) {
    const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    // A truncated path returns the full buffer size, so only a smaller count is complete;
    // otherwise the room doubles, from 260 to 520 and on.
    if (n < buffer.size()) return FromWide(buffer.data(), n);
    buffer.resize(buffer.size() * 2);
  }
}

std::u16string ExecutableBaseName() {
  std::u16string path = ModulePath();
  const auto slash = path.find_last_of(u"\\/");
  if (slash != std::u16string::npos) path.erase(0, slash + 1);
  const auto dot = path.rfind(u'.');
  // Only the last extension goes, so "setup.v2.exe" gives "setup.v2"; a name whose only dot comes
  // first is kept whole.
  if (dot != std::u16string::npos && dot > 0) path.erase(dot);
  return path;
}

}  // namespace zantu
