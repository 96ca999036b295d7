/*
 * Turns an operation index and its argument record into one XML request document. WriteSoapRequest
 * checks the index and the argument count, then walks the operation's parameters in order, and the
 * type in each table entry sends the argument down the decimal or the text path. Everything is
 * built in a local string that joins the caller's buffer as the last step, so a failure halfway
 * leaves no partial document there.
 */
#include "stats/soap_request_writer.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/utf16.h"

namespace zantu {
namespace {

constexpr char16_t kFirstPlainUnit = 0x0020;
constexpr char16_t kLastPlainUnit = 0x007E;
constexpr char16_t kHighSurrogateFirst = 0xD800;
constexpr char16_t kHighSurrogateLast = 0xDBFF;
constexpr char16_t kLowSurrogateFirst = 0xDC00;
constexpr char16_t kLowSurrogateLast = 0xDFFF;
constexpr char32_t kSupplementaryBase = 0x10000;
constexpr int kSurrogateShift = 10;
constexpr int kUnitReferenceDigits = 4;
constexpr int kCodePointReferenceDigits = 6;
constexpr int kBitsPerHexDigit = 4;
constexpr char32_t kHexDigitMask = 0xF;
constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

// Longest fixed-notation form of a double: 309 integral digits, a sign, a point
// and up to 1074 fraction digits.
constexpr std::size_t kDecimalBufferSize = 1100;

constexpr std::string_view kBodyStartTag = "<soap:Body>";
constexpr std::string_view kBodyEndTag = "</soap:Body>";
constexpr std::string_view kEnvelopeEndTag = "</soap:Envelope>";
// The xsi prefix is bound by kSoapEnvelopeStartTag, so the two must keep the same prefix.
constexpr std::string_view kNilTagEnd = " xsi:nil=\"1\"/>";

bool IsHighSurrogate(char16_t unit) { return unit >= kHighSurrogateFirst && unit <= kHighSurrogateLast; }
bool IsLowSurrogate(char16_t unit) { return unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast; }

// Writes exactly the given number of digits, highest first and zeros included: with 4 digits the
// shift runs 12, 8, 4, 0, and 0xE9 gives 00E9. Bits above those digits would be lost, so code
// points past U+FFFF need the longer form.
void AppendHexReference(char32_t value, int digits, std::string& out) {
  out += "&#x";
  for (int shift = (digits - 1) * kBitsPerHexDigit; shift >= 0; shift -= kBitsPerHexDigit) {
    out.push_back(kUpperHexDigits[(value >> shift) & kHexDigitMask]);
  }
  out.push_back(';');
}

void AppendStartTag(std::string_view name, std::string& out) {
  out.push_back('<');
  out += name;
  out.push_back('>');
}

void AppendEndTag(std::string_view name, std::string& out) {
  out += "</";
  out += name;
  out.push_back('>');
}

// Can fail after the start tag is already written, so out must be a scratch string that is dropped
// on failure. The argument must hold the alternative the type asks for; nothing is converted.
[[nodiscard]] bool AppendParameter(const SoapParameter& parameter, const SoapArgument& argument, std::string& out) {
  if (parameter.type == SoapParameterType::kDecimal) {
    const double* value = std::get_if<double>(&argument);
    if (value == nullptr) return false;
    AppendStartTag(parameter.name, out);
    if (!AppendSoapDecimal(*value, out)) return false;
    AppendEndTag(parameter.name, out);
    return true;
  }
  const SoapText* text = std::get_if<SoapText>(&argument);
  if (text == nullptr) return false;
  if (!text->has_value()) {
    if (!parameter.nillable) return false;
    out.push_back('<');
    out += parameter.name;
    out += kNilTagEnd;
    return true;
  }
  AppendStartTag(parameter.name, out);
  AppendEscapedSoapText(**text, out);
  AppendEndTag(parameter.name, out);
  return true;
}

}  // namespace

void AppendEscapedSoapText(std::u16string_view text, std::string& out) {
  // XML cannot express U+0000 even as a reference, and without this cut the loop would write one.
  const std::size_t nul = text.find(u'\0');
  if (nul != std::u16string_view::npos) text = text.substr(0, nul);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit == u'&') {
      out += "&amp;";
    } else if (unit == u'<') {
      out += "&lt;";
    } else if (unit == u'>') {
      out += "&gt;";
    } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600,
      // written with the digits 01F600.
      const char32_t code_point = kSupplementaryBase +
                                  ((static_cast<char32_t>(unit - kHighSurrogateFirst)) << kSurrogateShift) +
                                  static_cast<char32_t>(text[i + 1] - kLowSurrogateFirst);
      AppendHexReference(code_point, kCodePointReferenceDigits, out);
      // The low half went out with the pair; without this step it would be written again as a lone
      // surrogate.
      ++i;
    } else if (unit < kFirstPlainUnit || unit > kLastPlainUnit) {
      AppendHexReference(unit, kUnitReferenceDigits, out);
    } else {
      out.push_back(static_cast<char>(unit));
    }
  }
}

bool AppendSoapDecimal(double value, std::string& out) {
  // to_chars would write words such as "inf" or "nan" here and report no error.
  if (!std::isfinite(value)) return false;
  // The shortest fixed form that reads back as the same double: never an
  // exponent, never a trailing zero after the point, no point when integral.
  char buffer[kDecimalBufferSize];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (result.ec != std::errc{}) return false;
  // to_chars adds no terminator, so result.ptr marks the end of the digits.
  out.append(buffer, result.ptr);
  return true;
}

bool WriteSoapRequest(SoapOperationId operation, std::span<const SoapArgument> arguments,
                      std::u16string_view service_namespace, std::string& out) {
  // Must come before the table lookup, which does no range check of its own.
  if (operation >= kSoapOperationCount) return false;
  const SoapOperation& op = kSoapOperations[operation];
  const std::span<const SoapParameterId> parameters = op.Parameters();
  if (arguments.size() != parameters.size()) return false;

  std::string document(kSoapEnvelopeStartTag);
  document += kBodyStartTag;
  document.push_back('<');
  document += op.name;
  // As the default namespace, this also covers the parameter elements, which are written without a
  // prefix.
  document += " xmlns=\"";
  document += Utf16ToUtf8(service_namespace);
  document += "\">";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (!AppendParameter(kSoapParameters[parameters[i]], arguments[i], document)) return false;
  }
  AppendEndTag(op.name, document);
  document += kBodyEndTag;
  document += kEnvelopeEndTag;
  out += document;
  return true;
}

}  // namespace zantu
