#include "stats/soap_answer_stream_win.h"

#include <span>

namespace zantu {

void SoapAnswerStream::Bind(HINTERNET request) {
  request_ = request;
  scanner_ = DoctypeScanner();
}

void SoapAnswerStream::Unbind() { request_ = nullptr; }

HRESULT SoapAnswerStream::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IStream) || IsEqualIID(iid, IID_ISequentialStream)) {
    *object = static_cast<IStream*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT SoapAnswerStream::Read(void* buffer, ULONG size, ULONG* read) {
  if (read != nullptr) *read = 0;
  if (buffer == nullptr) return STG_E_INVALIDPOINTER;
  if (request_ == nullptr) return E_UNEXPECTED;
  if (scanner_.Found()) return E_ACCESSDENIED;
  DWORD got = 0;
  if (!InternetReadFile(request_, buffer, size, &got)) return HRESULT_FROM_WIN32(GetLastError());
  if (!scanner_.Feed(std::span(static_cast<const std::uint8_t*>(buffer), got))) return E_ACCESSDENIED;
  if (read != nullptr) *read = got;
  return S_OK;
}

}  // namespace zantu
