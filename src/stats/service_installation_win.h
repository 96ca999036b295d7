#pragma once
// The client proxy of the statistics web service ServiceInstallation. Only
// SendStatisticUserByProductIdWid is ever called; the other four operations of
// the contract are in the operation table and would be written by the same
// rules.
#include <array>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

#include "config/build_settings.h"
#include "platform/win/com_ptr_win.h"
#include "platform/win/trace_win.h"
#include "stats/msxml_sax_win.h"
#include "stats/soap_operations.h"
#include "stats/soap_request_writer.h"
#include "stats/soap_root_handler_win.h"
#include "stats/soap_wininet_client_win.h"

namespace ServiceInstallation {

template <typename TClient>
class CServiceInstallationT : public TClient, public zantu::CSoapRootHandler {
 public:
  // A client of the built-in service address; the reader, when given, is
  // used instead of a new one (the proxy takes a reference of its own).
  explicit CServiceInstallationT(ISAXXMLReader* reader = nullptr)
      : CServiceInstallationT(zantu::settings::kStatisticsServiceAddress, reader) {}
  // The same for another address.
  CServiceInstallationT(std::u16string_view address, ISAXXMLReader* reader) : TClient(address) {
    if (reader != nullptr) {
      reader->AddRef();
      reader_.reset(reader);
    }
  }
  // Detaches from the reader and releases it; the transport then closes its
  // handles.
  ~CServiceInstallationT() override {
    if (reader_ && FAILED(reader_->putContentHandler(nullptr)))
      zantu::Trace(u"the SAX reader did not let go of the proxy as its content handler");
  }

  // Sends one report and reads the answer. S_OK when the service answered
  // with an empty response element; a failure code when the reader cannot be
  // created or attached, the request cannot be written or sent, the status is
  // 500, or the answer is not well-formed or breaks the answer rules. A null
  // text is sent as a nil element. The texts are only borrowed.
  HRESULT SendStatisticUserByProductIdWid(zantu::SoapText firstname, zantu::SoapText lastname, zantu::SoapText email,
                                          zantu::SoapText countryiso2, zantu::SoapText languageiso6391,
                                          double productid, zantu::SoapText wid) {
    const std::array<zantu::SoapArgument, 7> arguments = {firstname,       lastname,  email, countryiso2,
                                                          languageiso6391, productid, wid};
    return Call(zantu::kOpSendStatisticUserByProductIdWid, arguments);
  }

  // The attached reader with a new reference, else a new one.
  HRESULT ClientXmlReader(ISAXXMLReader** reader) override {
    if (reader == nullptr) return E_POINTER;
    if (reader_) {
      reader_->AddRef();
      *reader = reader_.get();
      return S_OK;
    }
    return zantu::CreateSaxXmlReader(reader);
  }

 private:
  static_assert(std::is_base_of_v<zantu::CSoapWininetClient, TClient>);

  HRESULT Call(zantu::SoapOperationId operation, std::span<const zantu::SoapArgument> arguments) {
    if (!reader_) {
      if (const HRESULT created = zantu::CreateSaxXmlReader(reader_.put()); FAILED(created)) return created;
    }
    if (const HRESULT attached = reader_->putContentHandler(static_cast<zantu::CSoapRootHandler*>(this));
        FAILED(attached)) {
      return attached;
    }
    this->ResetForCall();
    HRESULT result = S_OK;
    try {
      const std::u16string_view service_namespace = zantu::settings::kServiceNamespace;
      if (!zantu::WriteSoapRequest(operation, arguments, service_namespace, this->RequestBuffer())) return E_FAIL;
      result = this->SendRequest(zantu::SoapActionValue(service_namespace, operation));
      if (SUCCEEDED(result)) {
        ResetParseState();
        zantu::ApplySafeReaderFeatures(reader_.get());
        result = zantu::ParseStream(reader_.get(), this->AnswerStream());
        if (SUCCEEDED(result) && !AnswerAccepted()) result = E_FAIL;
      }
    } catch (const std::bad_alloc&) {
      result = E_OUTOFMEMORY;
    }
    ResetParseState();
    return FAILED(result) ? result : S_OK;
  }

  zantu::ComPtr<ISAXXMLReader> reader_;
};

using CServiceInstallation = CServiceInstallationT<zantu::CSoapWininetClient>;

}  // namespace ServiceInstallation
