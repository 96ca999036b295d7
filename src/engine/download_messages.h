#pragma once
// Texts of the download failures that the system has no description for. Like
// the system's own texts of internet errors, they are not localised.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zantu {

// An HTTP status other than 2xx: "The download server answered with HTTP
// status 404 (Not Found)." The reason part is left out when it is empty.
std::u16string HttpStatusErrorText(std::uint32_t status, const std::u16string& reason);

// A response without a usable Content-Length.
std::u16string MissingLengthErrorText();

// A body that ended before the announced length.
std::u16string TruncatedBodyErrorText(std::uint64_t received, std::uint64_t total);

// A download address whose scheme is not http:// or https://.
std::u16string UnsupportedAddressErrorText();

// The most characters a message box of the download shows.
inline constexpr std::size_t kMessageTextMostChars = 1023;

// The text cut to kMessageTextMostChars characters (a surrogate pair is never
// split: a high surrogate left last is dropped too).
std::u16string CutMessageText(std::u16string text);

// An internet or file error for which the system gave no text.
std::u16string UnknownErrorText(std::uint32_t code);

}  // namespace zantu
