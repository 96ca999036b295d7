// Feeds arbitrary UTF-16 text to the service address preparation and split.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "stats/service_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::u16string address;
  // Code units are read low byte first, so the bytes 41 00 give u'A'. An odd last byte is dropped,
  // because i + 1 must stay below size.
  for (std::size_t i = 0; i + 1 < size; i += 2) address.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

  // Both functions get the same text, and a refusal by either is a valid result; only returned
  // parts are checked.
  for (const auto& parts : {zantu::PrepareServiceAddress(address), zantu::SplitServiceAddress(address)}) {
    if (!parts) continue;
    const bool withinLimits =
        !parts->scheme.empty() && parts->scheme.size() <= zantu::kMaxSchemeLength && !parts->host.empty() &&
        parts->host.size() <= zantu::kMaxHostLength && parts->user_name.size() <= zantu::kMaxUserInfoPartLength &&
        parts->password.size() <= zantu::kMaxUserInfoPartLength && parts->path.size() <= zantu::kMaxPathLength &&
        parts->query.size() <= zantu::kMaxQueryLength && parts->port != 0;
    const std::u16string target = parts->RequestTarget();
    // With an empty query ends_with holds trivially, leaving just the leading slash to check.
    const bool targetShape = !target.empty() && target.front() == u'/' && target.ends_with(parts->query);
    if (!withinLimits || !targetShape) std::abort();
  }
  return 0;
}
