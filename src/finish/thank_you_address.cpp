#include "finish/thank_you_address.h"

#include <array>

#include "platform/utf16.h"

namespace zantu {
namespace {

struct LinkPrefix {
  std::u16string_view prefix;
  std::size_t minimum_length;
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
    if (StartsWith(text, entry.prefix) && text.size() >= entry.minimum_length) return true;
  }
  return false;
}

std::u16string AddLanguageParameter(std::u16string_view address, std::u16string_view language_code) {
  std::u16string result(address);
  if (!Contains(address, kQueryLanguage) && !Contains(address, kNextLanguage) && !Contains(address, kQueryMark)) {
    result.append(kQueryLanguage);
    result.append(language_code);
  } else if (Contains(address, kQueryMark) && !Contains(address, kLanguageName)) {
    result.append(kNextLanguage);
    result.append(language_code);
  }
  return result;
}

std::u16string ThankYouAddress(const std::optional<std::u16string>& stored_link, std::u16string_view default_address,
                               std::u16string_view language_code) {
  const std::u16string_view address =
      stored_link.has_value() && IsThankYouLink(*stored_link) ? std::u16string_view(*stored_link) : default_address;
  return AddLanguageParameter(address, language_code);
}

}  // namespace zantu
