#pragma once
// The download failures' texts that the installer writes itself, in the five
// languages: those the system has no description for. The system's own
// descriptions (WinINet's, a full disk's) are shown as the system gives them.
#include <cstddef>
#include <cstdint>
#include <string>

namespace zantu {

// `language` is an ELanguage number; 0 or any other number gives English.

// An HTTP status other than 2xx: "The download server answered with HTTP
// status 404 (Not Found)." The server's reason part is left out when it is
// empty.
std::u16string HttpStatusErrorText(std::int32_t language, std::uint32_t status, const std::u16string& reason);

// A response without a usable Content-Length.
std::u16string MissingLengthErrorText(std::int32_t language);

// A body that ended before the announced length.
std::u16string TruncatedBodyErrorText(std::int32_t language, std::uint64_t received, std::uint64_t total);

// A download address whose scheme is not http:// or https://.
std::u16string UnsupportedAddressErrorText(std::int32_t language);

// A connection or a transfer that met the stall bound.
std::u16string NoResponseErrorText(std::int32_t language);

// An internet or file error for which the system gave no text.
std::u16string UnknownErrorText(std::int32_t language, std::uint32_t code);

// The most characters a message box of the download shows.
inline constexpr std::size_t kMessageTextMostChars = 1023;

// The text cut to kMessageTextMostChars characters (a surrogate pair is never
// split: a high surrogate left last is dropped too).
std::u16string CutMessageText(std::u16string text);

}  // namespace zantu
