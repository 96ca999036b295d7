/*
 * Looks for the document type marker in bytes that arrive in pieces, written as single bytes or as
 * UTF-16 in either byte order. Feed searches each piece joined to the tail of the earlier ones,
 * and returns true while it needs more and false once the marker is found.
 */
#include "stats/doctype_scanner.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zantu {
namespace {

constexpr std::string_view kMarker = "<!DOCTYPE";
constexpr std::size_t kWideMarkerLength = kMarker.size() * 2;
// One byte less than the longest marker, which is 18 bytes: if 17 of them end one piece, they are
// kept and the next piece completes the match.
constexpr std::size_t kTailLength = kWideMarkerLength - 1;

template <std::size_t N>
constexpr std::array<std::uint8_t, N> MarkerBytes(bool wide, bool big_endian) {
  std::array<std::uint8_t, N> bytes{};
  for (std::size_t i = 0; i < kMarker.size(); ++i) {
    const auto c = static_cast<std::uint8_t>(kMarker[i]);
    if (!wide) {
      bytes[i] = c;
    } else {
      // For '<' little endian gives 3C 00 and big endian 00 3C.
      bytes[2 * i + (big_endian ? 1 : 0)] = c;
      bytes[2 * i + (big_endian ? 0 : 1)] = 0;
    }
  }
  return bytes;
}

constexpr auto kNarrowMarker = MarkerBytes<kMarker.size()>(false, false);
constexpr auto kLittleEndianMarker = MarkerBytes<kWideMarkerLength>(true, false);
constexpr auto kBigEndianMarker = MarkerBytes<kWideMarkerLength>(true, true);

template <std::size_t N>
bool Holds(const std::vector<std::uint8_t>& data, const std::array<std::uint8_t, N>& marker) {
  return std::search(data.begin(), data.end(), marker.begin(), marker.end()) != data.end();
}

}  // namespace

bool DoctypeScanner::Feed(std::span<const std::uint8_t> bytes) {
  if (found_) return false;
  std::vector<std::uint8_t> window(tail_);
  window.insert(window.end(), bytes.begin(), bytes.end());
  if (Holds(window, kNarrowMarker) || Holds(window, kLittleEndianMarker) || Holds(window, kBigEndianMarker)) {
    found_ = true;
    return false;
  }
  // Taken from the joined window rather than the new piece, so a marker spread over many tiny
  // pieces still builds up.
  const std::size_t keep = std::min(window.size(), kTailLength);
  tail_.assign(window.end() - static_cast<std::ptrdiff_t>(keep), window.end());
  return true;
}

}  // namespace zantu
