#include "stats/soap_answer_stream_win.h"

#include <algorithm>
#include <span>

namespace zantu {

void SoapAnswerStream::Bind(HINTERNET request) {
  request_ = request;
  scanner_ = DoctypeScanner();
  received_ = 0;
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
  if (deadline_ != 0 && GetTickCount64() >= deadline_) return HRESULT_FROM_WIN32(ERROR_TIMEOUT);
  if (limit_ != 0) {
    if (received_ > limit_) return E_FAIL;
    // One byte more than the limit is asked for, so an answer of exactly the
    // limit still ends cleanly and a longer one is seen to be longer.
    size = static_cast<ULONG>(std::min<ULONGLONG>(size, limit_ + 1 - received_));
  }
  DWORD got = 0;
  if (!InternetReadFile(request_, buffer, size, &got)) return HRESULT_FROM_WIN32(GetLastError());
  received_ += got;
  if (limit_ != 0 && received_ > limit_) return E_FAIL;
  if (!scanner_.Feed(std::span(static_cast<const std::uint8_t*>(buffer), got))) return E_ACCESSDENIED;
  if (read != nullptr) *read = got;
  return S_OK;
}

}  // namespace zantu
