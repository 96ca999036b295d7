/*
 * Turns an address text into the parts a connection needs. PrepareServiceAddress encodes first and
 * splits second, so the length limits count encoded characters: a space in the path uses three of
 * its 2048. The splitter narrows one view step by step, taking off scheme, query, path and user
 * information until host and port remain. A part that fails its check ends the split with nullopt,
 * and the parts gathered so far are dropped.
 */
#include "stats/service_address.h"

#include "platform/utf16.h"

namespace zantu {
namespace {

constexpr char kLowerHexDigits[] = "0123456789abcdef";
constexpr unsigned kHighNibbleShift = 4;
constexpr unsigned kNibbleMask = 0xF;
// "%" is among them so that existing escapes survive: "%20" stays as it is and does not become
// "%2520".
constexpr std::string_view kUnencodedMarks = "%!'()*-./:_~";
constexpr std::u16string_view kAuthorityMarker = u"://";
constexpr std::uint32_t kMaxPort = 65535;
constexpr std::uint32_t kDecimalBase = 10;

bool IsAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Bytes from 0x80 up match none of these tests, so each byte of a non-ASCII character is encoded:
// U+00E9 becomes "%c3%a9".
bool StaysUnencoded(unsigned char byte) {
  return IsAsciiLetter(byte) || IsAsciiDigit(byte) ||
         kUnencodedMarks.find(static_cast<char>(byte)) != std::string_view::npos;
}

bool IsSchemeCharacter(char16_t c) {
  return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'+' || c == u'-' || c == u'.';
}

std::optional<std::uint16_t> ParsePort(std::u16string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t port = 0;
  for (const char16_t c : digits) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    port = port * kDecimalBase + static_cast<std::uint32_t>(c - u'0');
    // Tested after each digit, so the sum cannot overflow: it is at most 65535 * 10 + 9 = 655359.
    // "65536" fails at its last digit, 6553 * 10 + 6.
    if (port > kMaxPort) return std::nullopt;
  }
  // Leading zeros are accepted, so "0080" gives 80, but a value of zero is not a port.
  if (port == 0) return std::nullopt;
  return static_cast<std::uint16_t>(port);
}

// Cuts `text` at the first of `marks`: from that mark on it goes to `tail`,
// and `text` keeps what stands before it. False, with nothing cut, when that
// part is longer than `longest`; without a mark nothing is cut.
bool CutTail(std::u16string_view& text, std::u16string_view marks, std::size_t longest, std::u16string& tail) {
  const std::size_t start = text.find_first_of(marks);
  if (start == std::u16string_view::npos) return true;
  // The mark itself counts: with a limit of 2048, "?" may be followed by 2047 characters.
  if (text.size() - start > longest) return false;
  tail = text.substr(start);
  text = text.substr(0, start);
  return true;
}

std::optional<std::uint16_t> DefaultPort(std::u16string_view scheme) {
  const std::u16string lower = AsciiLower(scheme);
  if (lower == u"http") return kDefaultHttpPort;
  if (lower == u"https") return kDefaultHttpsPort;
  return std::nullopt;
}

}  // namespace

std::u16string PercentEncodeAddress(std::u16string_view address) {
  const std::string utf8 = Utf16ToUtf8(address);
  // Without a mark this is npos, which no index reaches, so the whole address is encoded.
  const std::size_t query_start = utf8.find_first_of("?#");
  std::string encoded;
  encoded.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (i >= query_start || StaysUnencoded(byte)) {
      encoded.push_back(static_cast<char>(byte));
    } else {
      encoded.push_back('%');
      // For the byte 0xC3 the high nibble 12 gives "c" and the low nibble 3 gives "3".
      encoded.push_back(kLowerHexDigits[byte >> kHighNibbleShift]);
      encoded.push_back(kLowerHexDigits[byte & kNibbleMask]);
    }
  }
  return Utf8ToUtf16(encoded);
}

std::optional<ServiceAddressParts> SplitServiceAddress(std::u16string_view address) {
  ServiceAddressParts parts;

  const std::size_t marker = address.find(kAuthorityMarker);
  if (marker == std::u16string_view::npos || marker == 0 || marker > kMaxSchemeLength) return std::nullopt;
  const std::u16string_view scheme = address.substr(0, marker);
  if (!IsAsciiLetter(scheme.front())) return std::nullopt;
  for (const char16_t c : scheme) {
    if (!IsSchemeCharacter(c)) return std::nullopt;
  }
  parts.scheme = scheme;
  address.remove_prefix(marker + kAuthorityMarker.size());

  // Everything from the first "?" or "#" on is the query part; the authority
  // ends at the first "/" before it.
  std::u16string_view authority = address;
  // The query goes first so that a "/" inside it does not start a path: "h?a=/b" leaves host "h",
  // an empty path and query "?a=/b".
  if (!CutTail(authority, u"?#", kMaxQueryLength, parts.query) || !CutTail(authority, u"/", kMaxPathLength, parts.path))
    return std::nullopt;

  // The last "@" ends the user information and the first ":" in it ends the user name, so a
  // password may hold both: "a:b@c@h" gives user "a", password "b@c" and host "h".
  const std::size_t at = authority.rfind(u'@');
  if (at != std::u16string_view::npos) {
    const std::u16string_view user_info = authority.substr(0, at);
    const std::size_t colon = user_info.find(u':');
    const std::u16string_view user = user_info.substr(0, colon);
    const std::u16string_view password =
        colon == std::u16string_view::npos ? std::u16string_view{} : user_info.substr(colon + 1);
    if (user.size() > kMaxUserInfoPartLength || password.size() > kMaxUserInfoPartLength) return std::nullopt;
    parts.user_name = user;
    parts.password = password;
    authority.remove_prefix(at + 1);
  }

  const std::size_t port_colon = authority.find(u':');
  const std::u16string_view host = authority.substr(0, port_colon);
  if (host.empty() || host.size() > kMaxHostLength) return std::nullopt;
  parts.host = host;

  std::optional<std::uint16_t> port;
  if (port_colon != std::u16string_view::npos) {
    port = ParsePort(authority.substr(port_colon + 1));
  } else {
    port = DefaultPort(scheme);
  }
  if (!port) return std::nullopt;
  parts.port = *port;
  parts.secure = AsciiLower(scheme) == u"https";
  return parts;
}

std::optional<ServiceAddressParts> PrepareServiceAddress(std::u16string_view address) {
  return SplitServiceAddress(PercentEncodeAddress(address));
}

}  // namespace zantu
