#include "engine/download_messages.h"

#include <string>

#include "platform/number_text.h"

namespace zantu {

std::u16string HttpStatusErrorText(std::uint32_t status, const std::u16string& reason) {
  std::u16string text = u"The download server answered with HTTP status " + DecimalText(status);
  if (!reason.empty()) text += u" (" + reason + u")";
  return text + u".";
}

std::u16string MissingLengthErrorText() {
  return u"The download server did not send the length of the package (no Content-Length).";
}

std::u16string TruncatedBodyErrorText(std::uint64_t received, std::uint64_t total) {
  return u"The connection to the download server ended after " + DecimalText(received) + u" of " + DecimalText(total) +
         u" bytes of the package.";
}

std::u16string UnsupportedAddressErrorText() { return u"The download address is not an http:// or https:// address."; }

std::u16string CutMessageText(std::u16string text) {
  if (text.size() <= kMessageTextMostChars) return text;
  text.resize(kMessageTextMostChars);
  constexpr char16_t kFirstHighSurrogate = 0xD800;
  constexpr char16_t kLastHighSurrogate = 0xDBFF;
  if (text.back() >= kFirstHighSurrogate && text.back() <= kLastHighSurrogate) text.pop_back();
  return text;
}

std::u16string UnknownErrorText(std::uint32_t code) {
  return u"The download failed with error " + DecimalText(code) + u".";
}

}  // namespace zantu
