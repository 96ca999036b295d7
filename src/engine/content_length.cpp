/*
 * Trims spaces and tabs, then builds the number digit by digit, giving up at the first other
 * character, a sign included.
 */
#include "engine/content_length.h"

#include <limits>

namespace zantu {

namespace {
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
}  // namespace

std::optional<std::uint64_t> ParseContentLength(std::u16string_view header) {
  while (!header.empty() && IsBlank(header.front())) header.remove_prefix(1);
  while (!header.empty() && IsBlank(header.back())) header.remove_suffix(1);
  if (header.empty()) return std::nullopt;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  constexpr std::uint64_t kBase = 10;
  std::uint64_t value = 0;
  for (const char16_t c : header) {
    if (c < u'0' || c > u'9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - u'0');
    // Tested before multiplying, which would wrap. After 1844674407370955161 a 5 still fits, while
    // a 6 lowers the limit to 1844674407370955160 and is refused.
    if (value > (kMax - digit) / kBase) return std::nullopt;
    value = value * kBase + digit;
  }
  return value;
}

}  // namespace zantu
