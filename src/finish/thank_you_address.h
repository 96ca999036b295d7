#pragma once
// The address of the thank-you page opened at the end of the installation.
#include <optional>
#include <string>
#include <string_view>

namespace zantu {

// True when the text counts as a link: it begins with "http://" and has at
// least 8 characters, or with "ftp://" and at least 7, or with "https://" and
// at least 9, or with "www." at any length. Letter case matters.
[[nodiscard]] bool IsThankYouLink(std::u16string_view text);

// Adds the language to an address: "?lang=" and the code when the address has
// no "?" (and no "&lang="); "&lang=" and the code when it has a "?" but no
// "lang="; otherwise the address is returned unchanged.
std::u16string AddLanguageParameter(std::u16string_view address, std::u16string_view language_code);

// A link that begins with "www." as the shell must be given it: with
// "http://" before it (by itself the shell takes "www.\x.exe" for a path).
// Any other text is returned unchanged.
std::u16string WithWebScheme(std::u16string_view link);

// The page to open: the distribution's THANKYOU_LINK when there is one and it
// is a link, with "http://" before a "www." link and the language added, as
// long as the result is an openable web address (web_address.h); in every
// other case the default address with the language added.
std::u16string ThankYouAddress(const std::optional<std::u16string>& link, std::u16string_view default_address,
                               std::u16string_view language_code);

}  // namespace zantu
