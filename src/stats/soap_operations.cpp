/*
 * Builds the two HTTP header strings of a SOAP call: the quoted action value, and the header text
 * that takes such a value and inserts it as it stands.
 */
#include "stats/soap_operations.h"

namespace zantu {
namespace {

constexpr std::u16string_view kSoapActionField = u"SOAPAction: ";
constexpr std::u16string_view kContentTypeLine = u"Content-Type: text/xml; charset=utf-8";
constexpr std::u16string_view kLineEnd = u"\r\n";

}  // namespace

std::u16string SoapActionValue(std::u16string_view service_namespace, SoapOperationId operation) {
  std::u16string value = u"\"";
  value.append(service_namespace);
  // The operation names are plain ASCII, so widening each char yields the same character in
  // UTF-16.
  for (const char c : kSoapOperations[operation].name) value.push_back(static_cast<char16_t>(c));
  value.push_back(u'"');
  return value;
}

std::u16string SoapRequestHeaders(std::u16string_view soap_action_value) {
  std::u16string headers(kSoapActionField);
  headers.append(soap_action_value);
  headers.append(kLineEnd);
  headers.append(kContentTypeLine);
  headers.append(kLineEnd);
  return headers;
}

}  // namespace zantu
