#include "stats/soap_wininet_client_win.h"

#include <new>

#include "platform/win/com_ptr_win.h"
#include "platform/win/wide_win.h"
#include "stats/sax_event_forwarder_win.h"
#include "stats/soap_operations.h"

namespace zantu {
namespace {

constexpr wchar_t kPostVerb[] = L"POST";
constexpr wchar_t kHttpVersion10[] = L"HTTP/1.0";
constexpr DWORD kStatusTextBytes = 255;
constexpr int kDecimalBase = 10;
constexpr int kStatusCeiling = 1000000;

// A failure code for the last WinINet error; never a success code, even if
// the error was not set.
HRESULT FailureFromLastError() {
  const DWORD error = GetLastError();
  return error != ERROR_SUCCESS ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

}  // namespace

CSoapWininetClient::CSoapWininetClient(std::u16string_view address) : parts_(PrepareServiceAddress(address)) {}

CSoapWininetClient::~CSoapWininetClient() {
  answer_.Unbind();
  request_.reset();
  connection_.reset();
  internet_.reset();
}

void CSoapWininetClient::ResetForCall() {
  request_buffer_.clear();
  answer_.Unbind();
  request_.reset();
  fault_.Clear();
  status_ = 0;
}

HRESULT CSoapWininetClient::Connect() {
  if (connection_) return S_OK;
  if (!parts_) return HRESULT_FROM_WIN32(ERROR_INTERNET_INVALID_URL);
  // The system's proxy configuration.
  internet_.reset(InternetOpenW(kSoapUserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (internet_) SetInternetTimeouts(internet_.get(), timeout_);
  if (internet_) {
    connection_.reset(InternetConnectW(internet_.get(), Wide(parts_->host), parts_->port, nullptr, nullptr,
                                       INTERNET_SERVICE_HTTP, 0, 0));
  }
  if (!connection_) {
    const HRESULT failure = FailureFromLastError();
    internet_.reset();
    return failure;
  }
  return S_OK;
}

HRESULT CSoapWininetClient::SendRequest(std::u16string_view soap_action_value) {
  std::u16string headers;
  std::u16string target;
  try {
    headers = SoapRequestHeaders(soap_action_value);
    if (parts_) target = parts_->RequestTarget();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
  if (const HRESULT connected = Connect(); FAILED(connected)) return connected;

  const wchar_t* accept_types[] = {L"text/*", nullptr};
  const DWORD flags = INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_NO_UI | (parts_->secure ? INTERNET_FLAG_SECURE : 0);
  request_.reset(
      HttpOpenRequestW(connection_.get(), kPostVerb, Wide(target), kHttpVersion10, nullptr, accept_types, flags, 0));
  if (!request_) return FailureFromLastError();

  if (!HttpSendRequestW(request_.get(), Wide(headers), static_cast<DWORD>(headers.size()), request_buffer_.data(),
                        static_cast<DWORD>(request_buffer_.size()))) {
    return FailureFromLastError();
  }
  answer_.Bind(request_.get());
  status_ = QueryStatus();
  if (status_ == kHttpStatusSoapFault) {
    ReadFault();
    return E_FAIL;
  }
  return S_OK;
}

int CSoapWininetClient::QueryStatus() const {
  wchar_t text[kStatusTextBytes / sizeof(wchar_t) + 1] = {};
  DWORD size = kStatusTextBytes;
  if (!HttpQueryInfoW(request_.get(), HTTP_QUERY_STATUS_CODE, text, &size, nullptr)) return 0;
  int status = 0;
  for (const wchar_t* p = text; *p >= L'0' && *p <= L'9'; ++p) {
    if (status > kStatusCeiling / kDecimalBase) return 0;  // no real status is this long
    status = status * kDecimalBase + (*p - L'0');
  }
  return status;
}

void CSoapWininetClient::ReadFault() {
  ComPtr<ISAXXMLReader> reader;
  if (FAILED(ClientXmlReader(reader.put())) || !reader) return;
  fault_.Clear();
  SaxEventForwarder handler(&fault_);
  ApplySafeReaderFeatures(reader.get());
  if (SUCCEEDED(reader->putContentHandler(&handler))) {
    // Finish only says whether the fault was complete: the status has failed
    // the call already, and the record keeps whatever was read.
    if (SUCCEEDED(ParseStream(reader.get(), &answer_))) (void)fault_.Finish();
    // The reader goes at the end of this function: a handler it failed to let
    // go of is never called again.
    (void)reader->putContentHandler(nullptr);
  }
}

HRESULT CSoapWininetClient::ClientXmlReader(ISAXXMLReader** reader) { return CreateSaxXmlReader(reader); }

}  // namespace zantu
