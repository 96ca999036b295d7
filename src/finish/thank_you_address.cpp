#include "finish/thank_you_address.h"

#include <array>

#include "platform/utf16.h"

namespace zantu {
namespace {

struct LinkPrefix {
  std::u16string_view prefix;
  std::size_t minimumLength;
};

constexpr std::array<LinkPrefix, 4> kLinkPrefixes = {{
    {u"http://", 8},
    {u"ftp://", 7},
    {u"https://", 9},
    {u"www.", 0},
}};

constexpr std::u16string_view kQueryLanguage = u"?lang=";
constexpr std::u16string_view kNextLanguage = u"&lang=";
constexpr std::u16string_view kLanguageName = u"lang=";
constexpr std::u16string_view kQueryMark = u"?";

}  // namespace

bool IsThankYouLink(std::u16string_view text) {
  for (const LinkPrefix& entry : kLinkPrefixes) {
    if (StartsWith(text, entry.prefix) && text.size() >= entry.minimumLength) return true;
  }
  return false;
}

std::u16string AddLanguageParameter(std::u16string_view address, std::u16string_view languageCode) {
  std::u16string result(address);
  if (!Contains(address, kQueryLanguage) && !Contains(address, kNextLanguage) && !Contains(address, kQueryMark)) {
    result.append(kQueryLanguage);
    result.append(languageCode);
  } else if (Contains(address, kQueryMark) && !Contains(address, kLanguageName)) {
    result.append(kNextLanguage);
    result.append(languageCode);
  }
  return result;
}

std::u16string ThankYouAddress(const std::optional<std::u16string>& storedLink, std::u16string_view defaultAddress,
                               std::u16string_view languageCode) {
  const std::u16string_view address =
      storedLink.has_value() && IsThankYouLink(*storedLink) ? std::u16string_view(*storedLink) : defaultAddress;
  return AddLanguageParameter(address, languageCode);
}

}  // namespace zantu
