#pragma once
// Reads a SOAP 1.1 fault answer (sent with HTTP status 500) into a fault
// record. The program never acts on the record; reading it only completes the
// exchange the way the protocol describes.
#include <cstddef>
#include <string>

#include "stats/xml_events.h"

namespace zantu {

enum class SoapFaultCode { kUnknown, kVersionMismatch, kMustUnderstand, kClient, kServer };

// The most characters kept of each fault text: nothing shows them, and a
// hostile service must not make the record grow with its answer.
inline constexpr std::size_t kFaultTextKeptChars = 1024;

struct SoapFault {
  SoapFaultCode code = SoapFaultCode::kUnknown;
  std::u16string faultcode;
  std::u16string faultstring;
  std::u16string faultactor;
  std::u16string detail;  // the character data inside detail, child elements' text included
  // Each text holds at most kFaultTextKeptChars characters, the rest is dropped.
};

class CSoapFaultParser final : public XmlEventSink {
 public:
  // Expects Envelope, then Body (an optional Header before it is skipped),
  // then Fault as Body's first child, all in the envelope namespace. The
  // children faultcode, faultstring, faultactor and detail are matched by local
  // name, unqualified or in the envelope namespace; other children are skipped.
  [[nodiscard]] bool StartElement(std::u16string_view namespace_uri, std::u16string_view local_name,
                                  std::span<const XmlAttribute> attributes) override;
  [[nodiscard]] bool EndElement(std::u16string_view namespace_uri, std::u16string_view local_name) override;
  [[nodiscard]] bool Characters(std::u16string_view text) override;
  // True when a Fault with a faultcode and a faultstring was read; the code is
  // then classified from the faultcode text's local part (after the prefix,
  // before any ".subcode").
  [[nodiscard]] bool Finish() override;

  // Starts over with an empty record.
  void Clear();
  [[nodiscard]] const SoapFault& Fault() const { return fault_; }

 private:
  enum class Level { kDocument, kEnvelope, kHeader, kBody, kFault, kFaultChild, kAfterFault, kDone, kFailed };

  [[nodiscard]] bool Fail();

  SoapFault fault_;
  Level level_ = Level::kDocument;
  std::u16string* text_ = nullptr;  // the record field the current fault child fills
  int childDepth_ = 0;              // element depth inside the current fault child or skipped element
  bool sawBody_ = false;
  bool sawFaultcode_ = false;
  bool sawFaultstring_ = false;
};

}  // namespace zantu
