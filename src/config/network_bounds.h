#pragma once
// Every bound the installer puts on a network wait, in one place. The adapters
// take them as parameters; the built-in values below are what users get. A
// test may shorten a time bound (never lengthen or remove one) through the
// environment, see ShortenedBound.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zantu {

struct NetworkBounds {
  // The whole installation report at Finish: connect, send and answer.
  std::uint32_t report_deadline_ms = 10000;
  // The most bytes of a SOAP answer (normal or fault) that are read; a longer
  // answer fails the report.
  std::uint32_t soap_answer_bytes = 64 * 1024;
  // A download attempt that receives nothing for this long (headers or body)
  // fails as an internet error.
  std::uint32_t download_stall_ms = 30000;
};

inline constexpr NetworkBounds kBuiltInNetworkBounds{};

// Environment variables that shorten the time bounds for system tests.
inline constexpr char16_t kShortenReportDeadlineVariable[] = u"ZANTU_SHORTEN_REPORT_DEADLINE_MS";
inline constexpr char16_t kShortenDownloadStallVariable[] = u"ZANTU_SHORTEN_DOWNLOAD_STALL_MS";

// The built-in bound, or the decimal number of milliseconds in `text` when it
// is a plain number from 1 up to the built-in bound. Anything else (absent,
// empty, zero, signs, blanks, larger values) leaves the built-in bound.
std::uint32_t ShortenedBound(std::uint32_t built_in, std::optional<std::u16string_view> text);

// The bounds with the shortenings read by the caller applied.
NetworkBounds ApplyShortenings(std::optional<std::u16string_view> report_deadline,
                               std::optional<std::u16string_view> download_stall);

}  // namespace zantu
