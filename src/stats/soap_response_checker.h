#pragma once
// The rules by which the proxy accepts the answer to an operation that has no
// outputs and no headers: a SOAP 1.1 envelope, an optional header without
// blocks that must be understood, and a body whose first element is the
// response element, itself without child elements.
#include "stats/xml_events.h"

namespace zantu {

class SoapResponseChecker final : public XmlEventSink {
 public:
  // Fails on the first event that breaks the rules: a document element or a
  // child of Envelope outside the envelope namespace; Envelope anywhere but as
  // the document element; Header anywhere but inside Envelope before Body; a
  // second Body; a header block whose envelope-namespace mustUnderstand is
  // anything but "0" or "false"; a child element of the response element.
  // Other envelope-namespace elements at those two levels are skipped with
  // their content, as are header blocks, elements after the response element
  // and all text.
  [[nodiscard]] bool StartElement(std::u16string_view namespace_uri, std::u16string_view local_name,
                                  std::span<const XmlAttribute> attributes) override;
  [[nodiscard]] bool EndElement(std::u16string_view namespace_uri, std::u16string_view local_name) override;
  [[nodiscard]] bool Characters(std::u16string_view text) override;
  // True when the document held Envelope, Body and a response element, all
  // closed again, and no event failed.
  [[nodiscard]] bool Finish() override;

 private:
  enum class State {
    kStart,          // before the document element
    kInEnvelope,     // inside Envelope, before Header or Body
    kInHeader,       // inside Header
    kAfterHeader,    // inside Envelope, Header closed
    kInBody,         // inside Body, before the response element
    kInResponse,     // inside the response element
    kAfterResponse,  // inside Body, response element closed
    kAfterBody,      // inside Envelope, Body closed
    kDone,           // Envelope closed
    kFailed,
  };

  [[nodiscard]] bool Fail();
  [[nodiscard]] bool Skip();

  State state_ = State::kStart;
  // Depth of the element being skipped with its content; 0 when not skipping.
  int skipDepth_ = 0;
  bool sawResponse_ = false;
};

}  // namespace zantu
