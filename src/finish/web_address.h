#pragma once
// The one shape of address the elevated finish hands to the shell: an
// absolute web address. The shell opens anything else as it sees fit (a bare
// path or "www.\..\x.exe" as a program), so an address must pass this check
// before it is opened.
#include <cstddef>
#include <string_view>

namespace zantu {

// The most characters of an address that the shell and browsers take.
inline constexpr std::size_t kMostWebAddressChars = 2083;

namespace web_address_detail {

constexpr bool IsAsciiLetterOrDigit(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

constexpr bool IsHexDigit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A host name: dot-separated labels of letters, digits and inner hyphens, each
// 1 to 63 characters, 253 in all (a dotted IPv4 address is one too).
constexpr bool IsHostName(std::u16string_view host) {
  if (host.empty() || host.size() > 253) return false;
  std::size_t label = 0;
  for (std::size_t i = 0; i <= host.size(); ++i) {
    if (i == host.size() || host[i] == u'.') {
      if (label == 0 || label > 63 || host[i - 1] == u'-') return false;
      label = 0;
      continue;
    }
    if (!IsAsciiLetterOrDigit(host[i]) && host[i] != u'-') return false;
    if (label == 0 && host[i] == u'-') return false;
    ++label;
  }
  return true;
}

// "[...]": an IPv6 literal of hexadecimal digits, colons and dots.
constexpr bool IsIpv6Literal(std::u16string_view host) {
  if (host.size() < 4 || host.front() != u'[' || host.back() != u']') return false;
  bool colon = false;
  for (const char16_t c : host.substr(1, host.size() - 2)) {
    if (c == u':')
      colon = true;
    else if (!IsHexDigit(c) && c != u'.')
      return false;
  }
  return colon;
}

// 1 to 65535 in at most five digits.
constexpr bool IsPort(std::u16string_view port) {
  if (port.empty() || port.size() > 5) return false;
  unsigned value = 0;
  for (const char16_t c : port) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + static_cast<unsigned>(c - u'0');
  }
  return value >= 1 && value <= 65535;
}

// A character that may stand unencoded after the host: no control, no blank,
// none of \ " < > ^ ` { | }. Letters beyond ASCII may.
constexpr bool IsAddressCharacter(char16_t c) {
  if (c >= 0xA0) return true;
  if (c <= 0x20 || c >= 0x7F) return false;
  for (const char16_t unsafe : std::u16string_view(u"\\\"<>^`{|}"))
    if (c == unsafe) return false;
  return true;
}

}  // namespace web_address_detail

// True when the text is an absolute "http://", "https://" or "ftp://" address
// (the scheme in lower case) of at most kMostWebAddressChars characters whose
// host is a host name, an IPv6 literal in brackets, with an optional port, no
// user part, and nothing after the host but a path, query or fragment made of
// characters an address may hold unencoded.
constexpr bool IsOpenableWebAddress(std::u16string_view text) {
  using namespace web_address_detail;
  if (text.size() > kMostWebAddressChars) return false;
  std::size_t scheme_end = 0;
  for (const std::u16string_view scheme :
       {std::u16string_view(u"http://"), std::u16string_view(u"https://"), std::u16string_view(u"ftp://")}) {
    if (text.substr(0, scheme.size()) == scheme) scheme_end = scheme.size();
  }
  if (scheme_end == 0) return false;
  const std::u16string_view rest = text.substr(scheme_end);
  const std::size_t authority_end = rest.find_first_of(u"/?#");
  const std::u16string_view authority = rest.substr(0, authority_end);
  const std::u16string_view after = authority_end == std::u16string_view::npos ? u"" : rest.substr(authority_end);

  std::u16string_view host = authority;
  const std::size_t colon = authority.rfind(u':');
  if (colon != std::u16string_view::npos && authority.find(u']', colon) == std::u16string_view::npos) {
    if (!IsPort(authority.substr(colon + 1))) return false;
    host = authority.substr(0, colon);
  }
  if (!IsHostName(host) && !IsIpv6Literal(host)) return false;
  for (const char16_t c : after)
    if (!IsAddressCharacter(c)) return false;
  return true;
}

}  // namespace zantu
