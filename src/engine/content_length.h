#pragma once
// Reading the Content-Length header of the package's response.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zantu {

// The value as a byte count: decimal digits only, optionally surrounded by
// blanks, and no larger than 2^64 - 1; nullopt for anything else.
[[nodiscard]] std::optional<std::uint64_t> ParseContentLength(std::u16string_view header);

}  // namespace zantu
