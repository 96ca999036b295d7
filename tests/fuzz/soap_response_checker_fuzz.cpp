// Drives the response checker and the fault parser with arbitrary, but
// properly nested, event sequences as an XML reader would report them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "stats/soap_fault_parser.h"
#include "stats/soap_response_checker.h"

namespace {

constexpr std::array<std::u16string_view, 3> kNamespaces = {zantu::kSoapEnvelopeNamespace, u"", u"urn:other"};
constexpr std::array<std::u16string_view, 10> kNames = {
    u"Envelope",    u"Header",     u"Body",   u"Fault",    u"faultcode",
    u"faultstring", u"faultactor", u"detail", u"Response", u"x"};
constexpr std::array<std::u16string_view, 4> kValues = {u"0", u"1", u"false", u"true"};

// Hands out the input byte by byte. Past the end Next gives 0, so a start event whose attribute
// byte is missing still gets a defined one.
struct Events {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos = 0;
  std::uint8_t Next() { return pos < size ? data[pos++] : 0; }
  bool More() const { return pos < size; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zantu::SoapResponseChecker checker;
  zantu::CSoapFaultParser fault;
  zantu::XmlEventSink* sinks[] = {&checker, &fault};
  // Once a sink returns false it gets no further events, and its Finish is not called; the other
  // sink carries on alone.
  bool alive[] = {true, true};

  Events events{data, size};
  // The stack of open elements makes each end event match its start. The views point at the
  // constant tables above, so they stay valid.
  std::vector<std::pair<std::u16string_view, std::u16string_view>> open;
  bool rootClosed = false;
  bool firstIsEnvelope = false;
  bool started = false;
  while (events.More() && !rootClosed) {
    const std::uint8_t op = events.Next();
    // The low two bits choose the event; the namespace and name indexes overlap in the higher
    // bits. For example 0x24 is kind 0, namespace 9 % 3 = 0 and name 2, which opens Body in the
    // envelope namespace.
    const auto kind = op & 3u;
    if (kind == 0 || kind == 1) {
      const auto ns = kNamespaces[(op >> 2) % kNamespaces.size()];
      const auto name = kNames[(op >> 4) % kNames.size()];
      std::vector<zantu::XmlAttribute> attributes;
      if (kind == 1) {
        const std::uint8_t a = events.Next();
        attributes.push_back(
            {kNamespaces[a % kNamespaces.size()], u"mustUnderstand", kValues[(a >> 2) % kValues.size()]});
      }
      if (!started) firstIsEnvelope = ns == zantu::kSoapEnvelopeNamespace && name == u"Envelope";
      started = true;
      for (int i = 0; i < 2; ++i) alive[i] = alive[i] && sinks[i]->StartElement(ns, name, attributes);
      open.emplace_back(ns, name);
    } else if (kind == 2 && !open.empty()) {
      for (int i = 0; i < 2; ++i) alive[i] = alive[i] && sinks[i]->EndElement(open.back().first, open.back().second);
      open.pop_back();
      // Closing the root ends the loop, so there is one root at most and any bytes left over are
      // ignored.
      rootClosed = open.empty();
    } else if (started) {
      // Reached only with an element open: before the root started is false, and after it the loop
      // has ended.
      for (int i = 0; i < 2; ++i) alive[i] = alive[i] && sinks[i]->Characters(u"text");
    }
  }
  // Input that runs out early leaves elements open; closing them innermost first completes the
  // document before Finish.
  while (!open.empty()) {
    for (int i = 0; i < 2; ++i) alive[i] = alive[i] && sinks[i]->EndElement(open.back().first, open.back().second);
    open.pop_back();
  }
  if (!started) return 0;
  const bool accepted = alive[0] && checker.Finish();
  const bool faultRead = alive[1] && fault.Finish();
  // Only an envelope can be accepted, and never as an answer and a fault at once.
  if ((accepted || faultRead) && !firstIsEnvelope) std::abort();
  if (accepted && faultRead) std::abort();
  return 0;
}
