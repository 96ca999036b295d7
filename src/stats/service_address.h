#pragma once
// Preparation and split of the statistics service address, done once when the
// transport is constructed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zantu {

inline constexpr std::size_t kMaxSchemeLength = 32;
inline constexpr std::size_t kMaxHostLength = 256;
inline constexpr std::size_t kMaxUserInfoPartLength = 128;  // user name and password each
inline constexpr std::size_t kMaxPathLength = 2048;
inline constexpr std::size_t kMaxQueryLength = 2048;
inline constexpr std::uint16_t kDefaultHttpPort = 80;
inline constexpr std::uint16_t kDefaultHttpsPort = 443;

struct ServiceAddressParts {
  std::u16string scheme;  // as written
  std::u16string user_name;
  std::u16string password;
  std::u16string host;
  std::uint16_t port = 0;  // explicit, else the scheme's default
  std::u16string path;     // from the first "/" after the host up to the query part; may be empty
  std::u16string query;    // from the first "?" or "#" on, including it; may be empty
  bool secure = false;     // scheme is https

  // What goes into the request line: the path immediately followed by the
  // query part; an address without a path stands for the root "/".
  [[nodiscard]] std::u16string RequestTarget() const { return (path.empty() ? std::u16string(u"/") : path) + query; }
};

// Converts the address to UTF-8 and, up to its first "?" or "#", percent-
// encodes every byte other than ASCII letters, digits, "%" and ! ' ( ) * - . /
// : _ ~ as "%" and two lower-case hexadecimal digits; the rest is copied as it
// is. Returns the result as UTF-16 (it is ASCII up to the query part).
std::u16string PercentEncodeAddress(std::u16string_view address);

// Splits an already prepared absolute address "scheme://[user[:password]@]host
// [:port][/path][?query|#fragment]". Fails (nullopt) when the form is not
// recognised, a part breaks its limit, the explicit port is not a number in
// 1..65535, or there is no explicit port and the scheme (compared without
// regard to letter case) is neither http nor https.
std::optional<ServiceAddressParts> SplitServiceAddress(std::u16string_view address);

// PercentEncodeAddress followed by SplitServiceAddress.
std::optional<ServiceAddressParts> PrepareServiceAddress(std::u16string_view address);

}  // namespace zantu
