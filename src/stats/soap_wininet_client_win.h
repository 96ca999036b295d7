#pragma once
// The HTTP transport of the statistics client: one synchronous HTTP/1.0 POST
// per call over WinINet, the answer handed back as a stream, status 500 read
// as a SOAP fault.
#include <windows.h>
#include <wininet.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/win/internet_handles_win.h"
#include "stats/msxml_sax_win.h"
#include "stats/service_address.h"
#include "stats/soap_answer_stream_win.h"
#include "stats/soap_fault_parser.h"

namespace zantu {

inline constexpr wchar_t kSoapUserAgent[] = L"VCSoapClient";
inline constexpr int kHttpStatusSoapFault = 500;

class CSoapWininetClient {
 public:
  // Prepares and splits the address once; an address that cannot be split
  // makes every call fail at the connection stage.
  explicit CSoapWininetClient(std::u16string_view address);
  // Closes the request, connection and internet handles, in this order.
  virtual ~CSoapWininetClient();
  CSoapWininetClient(const CSoapWininetClient&) = delete;
  CSoapWininetClient& operator=(const CSoapWininetClient&) = delete;

  // 0 (the default) leaves WinINet's own time-outs in place; otherwise it is
  // the connect, receive and send time-out of the internet handle.
  void SetTimeout(DWORD milliseconds) { timeout_ = milliseconds; }
  // The most bytes of an answer body that are read (normal or fault); 0 (the
  // default) reads all.
  void SetAnswerLimit(ULONGLONG bytes) { answer_.SetLimit(bytes); }
  // The GetTickCount64 moment after which no more of the answer is read; 0
  // (the default) sets none.
  void SetAnswerDeadline(ULONGLONG tick) { answer_.SetDeadline(tick); }

  // Empties the request buffer, closes the previous request, clears the fault.
  void ResetForCall();
  // The request document is written here and sent as one block.
  std::string& RequestBuffer() { return request_buffer_; }
  // Connects if needed and sends the buffer with the SOAPAction value (with
  // its quotes). Fails (negative) when the handles cannot be opened, the
  // request cannot be opened or sent, or the status is 500 (after reading the
  // fault); any other status succeeds and the answer is left to the caller.
  [[nodiscard]] HRESULT SendRequest(std::u16string_view soap_action_value);
  // The answer body of the last sent request.
  IStream* AnswerStream() { return &answer_; }
  // The reader the fault is read with; a new MSXML SAX reader unless a
  // derived class has one to offer. The caller owns the returned reference.
  [[nodiscard]] virtual HRESULT ClientXmlReader(ISAXXMLReader** reader);

  [[nodiscard]] const SoapFault& Fault() const { return fault_.Fault(); }
  // The status of the last sent request; 0 when it could not be read.
  [[nodiscard]] int LastStatus() const { return status_; }

 private:
  [[nodiscard]] HRESULT Connect();
  void ReadFault();
  [[nodiscard]] int QueryStatus() const;

  std::optional<ServiceAddressParts> parts_;
  DWORD timeout_ = 0;
  ScopedInternet internet_;
  ScopedInternet connection_;
  ScopedInternet request_;
  std::string request_buffer_;
  SoapAnswerStream answer_;
  CSoapFaultParser fault_;
  int status_ = 0;
};

}  // namespace zantu
