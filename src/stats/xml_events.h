#pragma once
// The parse events a namespace-aware, event-driven XML reader reports, in the
// form the portable SOAP rules consume them.
#include <span>
#include <string_view>

namespace zantu {

inline constexpr std::u16string_view kSoapEnvelopeNamespace = u"http://schemas.xmlsoap.org/soap/envelope/";

struct XmlAttribute {
  std::u16string_view namespace_uri;  // empty for an unprefixed attribute
  std::u16string_view local_name;
  std::u16string_view value;
};

// A consumer of parse events. Each call returns false to stop the parse as
// failed; Finish tells, after the reader reported the end of a well-formed
// document, whether the document as a whole was accepted.
class XmlEventSink {
 public:
  virtual ~XmlEventSink() = default;
  [[nodiscard]] virtual bool StartElement(std::u16string_view namespace_uri, std::u16string_view local_name,
                                          std::span<const XmlAttribute> attributes) = 0;
  [[nodiscard]] virtual bool EndElement(std::u16string_view namespace_uri, std::u16string_view local_name) = 0;
  [[nodiscard]] virtual bool Characters(std::u16string_view text) = 0;
  [[nodiscard]] virtual bool Finish() = 0;
};

}  // namespace zantu
