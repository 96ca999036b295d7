/*
 * Reads a SOAP fault from XML events as a state machine: level_ steps inward from document through
 * envelope and body to the fault's children and back out to done, while text_ points at the field
 * that receives the current child's text. A refused event leaves the parser failed, and it refuses
 * further events until Clear. Finish belongs after the last event, since it checks that the fault
 * was complete and only then sets its code.
 */
#include "stats/soap_fault_parser.h"

#include <array>

namespace zantu {
namespace {

struct FaultCodeName {
  std::u16string_view name;
  SoapFaultCode code;
};

constexpr std::array<FaultCodeName, 4> kFaultCodeNames = {{
    {u"VersionMismatch", SoapFaultCode::kVersionMismatch},
    {u"MustUnderstand", SoapFaultCode::kMustUnderstand},
    {u"Client", SoapFaultCode::kClient},
    {u"Server", SoapFaultCode::kServer},
}};

constexpr std::u16string_view kWhitespace = u" \t\r\n";

bool IsSoap(std::u16string_view namespace_uri) { return namespace_uri == kSoapEnvelopeNamespace; }

// Reduces the text to its bare first name before the lookup: " soap:Client.Auth " is trimmed,
// loses its prefix and then everything from the dot on, leaving "Client". The comparison is
// case-sensitive, and a name outside the table gives kUnknown.
SoapFaultCode ClassifyFaultCode(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(kWhitespace);
  if (first == std::u16string_view::npos) return SoapFaultCode::kUnknown;
  text = text.substr(first, text.find_last_not_of(kWhitespace) - first + 1);
  const std::size_t colon = text.find(u':');
  if (colon != std::u16string_view::npos) text.remove_prefix(colon + 1);
  text = text.substr(0, text.find(u'.'));
  for (const FaultCodeName& entry : kFaultCodeNames) {
    if (entry.name == text) return entry.code;
  }
  return SoapFaultCode::kUnknown;
}

}  // namespace

void CSoapFaultParser::Clear() { *this = CSoapFaultParser(); }

bool CSoapFaultParser::Fail() {
  level_ = Level::kFailed;
  return false;
}

bool CSoapFaultParser::StartElement(std::u16string_view namespace_uri, std::u16string_view local_name,
                                    std::span<const XmlAttribute>) {
  if (level_ == Level::kFailed) return false;
  // Inside a skipped or nested subtree only the depth is tracked, so a "Body" within a header
  // entry is not taken for the envelope's own.
  if (childDepth_ > 0) {
    ++childDepth_;
    return true;
  }
  const bool soap = IsSoap(namespace_uri);
  switch (level_) {
    case Level::kDocument:
      if (!soap || local_name != u"Envelope") return Fail();
      level_ = Level::kEnvelope;
      return true;
    case Level::kEnvelope:
      if (!soap) return Fail();
      // A header is accepted only before the body; a later one falls through to the next test and
      // fails.
      if (local_name == u"Header" && !sawBody_) {
        level_ = Level::kHeader;
        return true;
      }
      if (local_name != u"Body" || sawBody_) return Fail();
      sawBody_ = true;
      level_ = Level::kBody;
      return true;
    case Level::kHeader:
    // Whatever follows the fault inside the body is passed over, even a second Fault, so it cannot
    // overwrite the first.
    case Level::kAfterFault:
      childDepth_ = 1;
      return true;
    case Level::kBody:
      if (!soap || local_name != u"Fault") return Fail();
      level_ = Level::kFault;
      return true;
    case Level::kFault:
      // Stays null for an unknown child, whose text is then dropped without failing the parse.
      text_ = nullptr;
      // SOAP 1.1 leaves these children without a namespace; ones in the envelope namespace are
      // accepted too.
      if (namespace_uri.empty() || soap) {
        if (local_name == u"faultcode") {
          text_ = &fault_.faultcode;
          sawFaultcode_ = true;
        } else if (local_name == u"faultstring") {
          text_ = &fault_.faultstring;
          sawFaultstring_ = true;
        } else if (local_name == u"faultactor") {
          text_ = &fault_.faultactor;
        } else if (local_name == u"detail") {
          text_ = &fault_.detail;
        }
      }
      // A repeated child starts afresh, so the last one wins.
      if (text_ != nullptr) text_->clear();
      level_ = Level::kFaultChild;
      return true;
    case Level::kFaultChild:
      // detail may hold elements of any kind; their text still counts.
      childDepth_ = 1;
      return true;
    case Level::kDone:
    case Level::kFailed:
      break;
  }
  return Fail();
}

// The names are not needed: the reader reports only properly nested tags, so depth and level tell
// which element closes.
bool CSoapFaultParser::EndElement(std::u16string_view, std::u16string_view) {
  if (level_ == Level::kFailed) return false;
  if (childDepth_ > 0) {
    --childDepth_;
    return true;
  }
  switch (level_) {
    case Level::kFaultChild:
      text_ = nullptr;
      level_ = Level::kFault;
      return true;
    case Level::kFault:
      level_ = Level::kAfterFault;
      return true;
    case Level::kHeader:
      level_ = Level::kEnvelope;
      return true;
    // A body without a fault may close normally; Finish refuses it later because no faultcode was
    // seen.
    case Level::kBody:
    case Level::kAfterFault:
      level_ = Level::kEnvelope;
      return true;
    case Level::kEnvelope:
      level_ = Level::kDone;
      return true;
    case Level::kDocument:
    case Level::kDone:
    case Level::kFailed:
      break;
  }
  return Fail();
}

bool CSoapFaultParser::Characters(std::u16string_view text) {
  if (level_ == Level::kFailed) return false;
  // Text beyond the limit is cut, not refused: with room for 10 more characters, a piece of 25
  // adds its first 10. The size test also keeps the subtraction below from wrapping.
  if (level_ == Level::kFaultChild && text_ != nullptr && text_->size() < kFaultTextKeptChars)
    text_->append(text.substr(0, kFaultTextKeptChars - text_->size()));
  return true;
}

bool CSoapFaultParser::Finish() {
  // The two elements must have occurred but may be empty; an empty faultcode is classified as
  // kUnknown.
  if (level_ != Level::kDone || !sawFaultcode_ || !sawFaultstring_) return false;
  fault_.code = ClassifyFaultCode(fault_.faultcode);
  return true;
}

}  // namespace zantu
