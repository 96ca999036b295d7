/*
 * Decides from parse events whether an answer counts as a success, keeping one state for the
 * position in the envelope. Start and end events move that state along, while elements that do not
 * matter are passed over by a depth counter that leaves it alone. A broken rule leads to the
 * failed state, which turns down every later event. One object judges one document, since no
 * method returns it to the start.
 */
#include "stats/soap_response_checker.h"

namespace zantu {
namespace {

constexpr std::u16string_view kEnvelope = u"Envelope";
constexpr std::u16string_view kHeader = u"Header";
constexpr std::u16string_view kBody = u"Body";
constexpr std::u16string_view kMustUnderstand = u"mustUnderstand";

bool InEnvelopeNamespace(std::u16string_view namespace_uri) { return namespace_uri == kSoapEnvelopeNamespace; }

// Compares the exact text, so an empty value or "true" counts as must-understand. An unprefixed
// attribute has an empty namespace and is ignored.
bool MustBeUnderstood(std::span<const XmlAttribute> attributes) {
  for (const XmlAttribute& attribute : attributes) {
    if (InEnvelopeNamespace(attribute.namespace_uri) && attribute.local_name == kMustUnderstand &&
        attribute.value != u"0" && attribute.value != u"false") {
      return true;
    }
  }
  return false;
}

}  // namespace

bool SoapResponseChecker::Fail() {
  state_ = State::kFailed;
  return false;
}

bool SoapResponseChecker::Skip() {
  // Counts the element just opened, so its own end event brings the depth back to 0: with one
  // child the depth runs 1, 2, 1, 0.
  skipDepth_ = 1;
  return true;
}

bool SoapResponseChecker::StartElement(std::u16string_view namespace_uri, std::u16string_view local_name,
                                       std::span<const XmlAttribute> attributes) {
  if (state_ == State::kFailed) return false;
  if (skipDepth_ > 0) {
    ++skipDepth_;
    return true;
  }
  const bool soap = InEnvelopeNamespace(namespace_uri);
  switch (state_) {
    case State::kStart:
      if (!soap) return Fail();
      // The state stays kStart, so such a document parses to its end but Finish refuses it.
      if (local_name != kEnvelope) return Skip();
      state_ = State::kInEnvelope;
      return true;
    case State::kInEnvelope:
    case State::kAfterHeader:
    case State::kAfterBody:
      if (!soap || local_name == kEnvelope) return Fail();
      if (local_name == kHeader) {
        // A second Header fails here too, because closing the first one moved the state to
        // kAfterHeader.
        if (state_ != State::kInEnvelope) return Fail();
        state_ = State::kInHeader;
        return true;
      }
      if (local_name == kBody) {
        if (state_ == State::kAfterBody) return Fail();
        state_ = State::kInBody;
        return true;
      }
      return Skip();
    case State::kInHeader:
      if (MustBeUnderstood(attributes)) return Fail();
      return Skip();
    case State::kInBody:
      // The response is recognised by position alone; its name and namespace are not compared.
      state_ = State::kInResponse;
      sawResponse_ = true;
      return true;
    case State::kInResponse:
      return Fail();
    case State::kAfterResponse:
      return Skip();
    case State::kDone:
    case State::kFailed:
      break;
  }
  return Fail();
}

bool SoapResponseChecker::EndElement(std::u16string_view, std::u16string_view) {
  if (state_ == State::kFailed) return false;
  if (skipDepth_ > 0) {
    --skipDepth_;
    return true;
  }
  // The reader guarantees matching tags, so the state alone tells which
  // element closes.
  switch (state_) {
    case State::kInEnvelope:
    case State::kAfterHeader:
    case State::kAfterBody:
      state_ = State::kDone;
      return true;
    case State::kInHeader:
      state_ = State::kAfterHeader;
      return true;
    case State::kInResponse:
      state_ = State::kAfterResponse;
      return true;
    // A Body that closes while still in kInBody was empty; that is no error here, but sawResponse_
    // stays false for Finish.
    case State::kInBody:
    case State::kAfterResponse:
      state_ = State::kAfterBody;
      return true;
    case State::kStart:
    case State::kDone:
    case State::kFailed:
      break;
  }
  return Fail();
}

bool SoapResponseChecker::Characters(std::u16string_view) { return state_ != State::kFailed; }

bool SoapResponseChecker::Finish() {
  // An empty Body answers no operation: not a success.
  return state_ == State::kDone && sawResponse_;
}

}  // namespace zantu
