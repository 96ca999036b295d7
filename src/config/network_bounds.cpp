/*
 * Turns optional decimal text into time bounds that come out equal to or below the built-in ones;
 * the byte limit on a SOAP answer passes through unchanged.
 */
#include "config/network_bounds.h"

namespace zantu {

std::uint32_t ShortenedBound(std::uint32_t built_in, std::optional<std::u16string_view> text) {
  if (!text || text->empty()) return built_in;
  std::uint64_t value = 0;
  for (const char16_t c : *text) {
    if (c < u'0' || c > u'9') return built_in;
    value = value * 10 + static_cast<std::uint64_t>(c - u'0');
    // Checked after each digit, so the 64-bit value cannot overflow however long the text is:
    // against 10000, "100010" stops at its fifth digit.
    if (value > built_in) return built_in;
  }
  return value == 0 ? built_in : static_cast<std::uint32_t>(value);
}

NetworkBounds ApplyShortenings(std::optional<std::u16string_view> report_deadline,
                               std::optional<std::u16string_view> download_stall) {
  NetworkBounds bounds = kBuiltInNetworkBounds;
  bounds.report_deadline_ms = ShortenedBound(bounds.report_deadline_ms, report_deadline);
  bounds.download_stall_ms = ShortenedBound(bounds.download_stall_ms, download_stall);
  return bounds;
}

}  // namespace zantu
