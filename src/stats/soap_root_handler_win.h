#pragma once
// The content handler the proxy is to its XML reader: it applies the answer
// rules of an operation without outputs to the parse events.
#include "stats/sax_event_forwarder_win.h"
#include "stats/soap_response_checker.h"

namespace zantu {

class CSoapRootHandler : public SaxEventForwarder {
 public:
  CSoapRootHandler() : SaxEventForwarder(&checker_) {}

 protected:
  // Starts the rules over for the next answer.
  void ResetParseState() { checker_ = SoapResponseChecker(); }
  // After the reader parsed the whole answer without error: was it accepted?
  [[nodiscard]] bool AnswerAccepted() { return checker_.Finish(); }

 private:
  SoapResponseChecker checker_;
};

}  // namespace zantu
