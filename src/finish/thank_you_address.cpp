/*
 * Chooses the one address to open from an optional link and a default address, with the language
 * code added. ThankYouAddress tests the raw link, completes it with a scheme and the language, and
 * checks the finished text last, so the text that was checked is exactly the text returned. A link
 * that fails either test gives way to the default address.
 */
#include "finish/thank_you_address.h"

#include <array>

#include "finish/web_address.h"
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
constexpr std::u16string_view kBareWebPrefix = u"www.";
constexpr std::u16string_view kWebScheme = u"http://";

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

std::u16string WithWebScheme(std::u16string_view link) {
  if (!StartsWith(link, kBareWebPrefix)) return std::u16string(link);
  return std::u16string(kWebScheme).append(link);
}

std::u16string ThankYouAddress(const std::optional<std::u16string>& link, std::u16string_view default_address,
                               std::u16string_view language_code) {
  if (link && IsThankYouLink(*link)) {
    std::u16string address = AddLanguageParameter(WithWebScheme(*link), language_code);
    if (IsOpenableWebAddress(address)) return address;
  }
  return AddLanguageParameter(default_address, language_code);
}

}  // namespace zantu
