#pragma once
// Writes the SOAP 1.1 request document of a statistics operation: ASCII bytes
// with numeric character references, no XML declaration and no whitespace
// between the pieces.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "stats/soap_operations.h"

namespace zantu {

// One field of the argument record. A string parameter holds an optional text
// (nullopt is written as a nil element, an empty text as an element without
// text); a decimal parameter holds a double. The record does not own the texts.
using SoapText = std::optional<std::u16string_view>;
using SoapArgument = std::variant<SoapText, double>;

// The envelope start tag with its four namespace declarations.
inline constexpr std::string_view kSoapEnvelopeStartTag =
    "<soap:Envelope"
    " xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\">";
inline constexpr std::size_t kSoapEnvelopeStartTagLength = 227;
static_assert(kSoapEnvelopeStartTag.size() == kSoapEnvelopeStartTagLength);

// Appends the text up to its first NUL, escaped unit by unit: & < > as the
// predefined entities, a surrogate pair as "&#x%06X;" of its code point, every
// other unit outside U+0020..U+007E (lone surrogates included) as "&#x%04X;",
// the rest as itself.
void AppendEscapedSoapText(std::u16string_view text, std::string& out);

// Appends a decimal in plain notation: no exponent, no trailing zeros after the
// point, no point for integral values. Fails (out untouched) for NaN and
// infinities, which have no decimal form.
[[nodiscard]] bool AppendSoapDecimal(double value, std::string& out);

// Appends the whole request document for the operation. The arguments must
// match the operation's parameters in count and kind, and a null text is only
// allowed for a nillable parameter; otherwise, or when a decimal cannot be
// written, the call fails and out is untouched. The service namespace is
// written verbatim.
[[nodiscard]] bool WriteSoapRequest(SoapOperationId operation, std::span<const SoapArgument> arguments,
                                    std::u16string_view service_namespace, std::string& out);

}  // namespace zantu
