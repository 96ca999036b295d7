#pragma once
// A SAX content handler that hands the reader's events to a portable
// XmlEventSink. It lives inside its owner: reference counting is a constant 1.
#include "stats/msxml_sax_win.h"
#include "stats/xml_events.h"

namespace zantu {

class SaxEventForwarder : public ISAXContentHandler {
 public:
  explicit SaxEventForwarder(XmlEventSink* sink = nullptr) : sink_(sink) {}
  virtual ~SaxEventForwarder() = default;
  SaxEventForwarder(const SaxEventForwarder&) = delete;
  SaxEventForwarder& operator=(const SaxEventForwarder&) = delete;

  // Answers IUnknown and ISAXContentHandler only.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  // Element and character events go to the sink; a refused event (or no
  // sink) stops the parse with E_FAIL. The rest are accepted and ignored.
  HRESULT STDMETHODCALLTYPE putDocumentLocator(ISAXLocator*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE startDocument() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE endDocument() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE startPrefixMapping(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE endPrefixMapping(const wchar_t*, int) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE startElement(const wchar_t* namespace_uri, int namespace_uri_length,
                                         const wchar_t* local_name, int local_name_length, const wchar_t* qname,
                                         int qname_length, ISAXAttributes* attributes) override;
  HRESULT STDMETHODCALLTYPE endElement(const wchar_t* namespace_uri, int namespace_uri_length,
                                       const wchar_t* local_name, int local_name_length, const wchar_t* qname,
                                       int qname_length) override;
  HRESULT STDMETHODCALLTYPE characters(const wchar_t* text, int length) override;
  HRESULT STDMETHODCALLTYPE ignorableWhitespace(const wchar_t*, int) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE processingInstruction(const wchar_t*, int, const wchar_t*, int) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE skippedEntity(const wchar_t*, int) override { return S_OK; }

 private:
  XmlEventSink* sink_;
};

}  // namespace zantu
