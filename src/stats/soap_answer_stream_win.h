#pragma once
// The read-only byte stream over the answer body of the current request. It
// lives inside the transport client: reference counting is a constant 1. It
// reads at most a set number of bytes and nothing after a set moment, so a
// huge or trickling answer ends the parse instead of holding it.
#include <objidl.h>
#include <windows.h>
#include <wininet.h>

#include "stats/doctype_scanner.h"

namespace zantu {

class SoapAnswerStream final : public IStream {
 public:
  SoapAnswerStream() = default;
  SoapAnswerStream(const SoapAnswerStream&) = delete;
  SoapAnswerStream& operator=(const SoapAnswerStream&) = delete;

  // Reads from now on come from this request's body (the handle stays owned
  // by the caller); Unbind makes every read fail.
  void Bind(HINTERNET request);
  void Unbind();
  // The most bytes the body may have (0: no limit); a read that would go
  // beyond it fails with E_FAIL, so a longer answer never parses.
  void SetLimit(ULONGLONG bytes) { limit_ = bytes; }
  // The GetTickCount64 moment after which every read fails with
  // HRESULT_FROM_WIN32(ERROR_TIMEOUT) (0: none).
  void SetDeadline(ULONGLONG tick) { deadline_ = tick; }

  // Answers IUnknown, IStream and ISequentialStream.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  // The next bytes of the body; the end is a read of zero bytes with S_OK.
  // Once the body is seen to hold a document type declaration, this read and
  // every later one fail with E_ACCESSDENIED and report no bytes.
  HRESULT STDMETHODCALLTYPE Read(void* buffer, ULONG size, ULONG* read) override;

  // Everything else is E_NOTIMPL.
  HRESULT STDMETHODCALLTYPE Write(const void*, ULONG, ULONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Revert() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Clone(IStream**) override { return E_NOTIMPL; }

 private:
  HINTERNET request_ = nullptr;
  DoctypeScanner scanner_;
  ULONGLONG limit_ = 0;
  ULONGLONG deadline_ = 0;
  ULONGLONG received_ = 0;
};

}  // namespace zantu
