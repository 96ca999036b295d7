/*
 * Reads the two shortening variables from the process environment and leaves it to
 * ApplyShortenings to decide which texts count.
 */
#include "config/network_bounds_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/win/wide_win.h"

namespace zantu {
namespace {

// Long enough for any decimal number of milliseconds that can shorten a bound.
constexpr DWORD kVariableChars = 16;

std::optional<std::u16string> Variable(const char16_t* name) {
  wchar_t buffer[kVariableChars] = {};
  const DWORD length = GetEnvironmentVariableW(Wide(name), buffer, kVariableChars);
  // 0 means absent or empty. A value that does not fit gives the size it needs, NUL included, so
  // 16 or more means the buffer holds nothing usable.
  if (length == 0 || length >= kVariableChars) return std::nullopt;
  return FromWide(buffer, length);
}

}  // namespace

NetworkBounds CurrentNetworkBounds() {
  const std::optional<std::u16string> report = Variable(kShortenReportDeadlineVariable);
  const std::optional<std::u16string> stall = Variable(kShortenDownloadStallVariable);
  return ApplyShortenings(report ? std::optional<std::u16string_view>(*report) : std::nullopt,
                          stall ? std::optional<std::u16string_view>(*stall) : std::nullopt);
}

}  // namespace zantu
