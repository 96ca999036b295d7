#pragma once
// Small UTF-16 helpers for the portable code, which keeps all text as
// std::u16string like the Win32 wide API does.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zantu {

// UTF-8 to UTF-16; invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
// UTF-16 to UTF-8; lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Little-endian bytes of the text, without a terminating NUL.
std::vector<std::uint8_t> Utf16LeBytes(std::u16string_view text);

// Text held in a little-endian byte buffer, up to the first NUL character or
// to size / 2 characters, whichever comes first.
std::u16string Utf16FromLeBytes(const std::uint8_t* data, std::size_t size);

// Case mapping as the C run-time's towlower/towupper do in the "C" locale the
// program runs in: only A-Z and a-z change; every other unit passes through.
std::u16string AsciiLower(std::u16string_view text);
std::u16string AsciiUpper(std::u16string_view text);

bool StartsWith(std::u16string_view text, std::u16string_view prefix);
bool Contains(std::u16string_view text, std::u16string_view part);

}  // namespace zantu
