/*
 * Turns the reader's pointer and length pairs into string views, passes them to the sink, and
 * turns the sink's yes or no into the HRESULT that lets the parse go on or ends it. The views
 * borrow the reader's buffers, which last only for the callback, so a sink must copy what it wants
 * to keep.
 */
#include "stats/sax_event_forwarder_win.h"

#include <new>
#include <vector>

namespace zantu {
namespace {

// The reader reports an absent URI (an unprefixed attribute) as a null pointer.
std::u16string_view View(const wchar_t* text, int length) {
  // The length is tested before the cast below, which would turn a negative int into a huge size.
  if (text == nullptr || length <= 0) return {};
  // wchar_t has 16 bits on Windows, so the text is reinterpreted unit by unit without conversion.
  return {reinterpret_cast<const char16_t*>(text), static_cast<std::size_t>(length)};
}

HRESULT Verdict(bool accepted) { return accepted ? S_OK : E_FAIL; }

}  // namespace

HRESULT SaxEventForwarder::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  // No reference is counted for the pointer handed out; the owner alone decides how long this
  // object lives.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, kIidSaxContentHandler)) {
    *object = static_cast<ISAXContentHandler*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT SaxEventForwarder::startElement(const wchar_t* namespace_uri, int namespace_uri_length,
                                        const wchar_t* local_name, int local_name_length, const wchar_t*, int,
                                        ISAXAttributes* attributes) {
  if (sink_ == nullptr) return E_FAIL;
  // Covers the list's own growth and what the sink allocates, because a C++ exception must not
  // cross the COM boundary into the reader.
  try {
    std::vector<XmlAttribute> list;
    int count = 0;
    // Without an attribute count above zero the element is still forwarded, with an empty list.
    if (attributes != nullptr && SUCCEEDED(attributes->getLength(&count)) && count > 0) {
      list.reserve(static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) {
        const wchar_t* uri = nullptr;
        const wchar_t* local = nullptr;
        const wchar_t* qname = nullptr;
        const wchar_t* value = nullptr;
        int uri_length = 0;
        int local_length = 0;
        int qname_length = 0;
        int value_length = 0;
        // One unreadable attribute refuses the whole element, so the sink never gets a partial
        // list. The qualified name is fetched only because getName returns all three names
        // together.
        if (FAILED(attributes->getName(i, &uri, &uri_length, &local, &local_length, &qname, &qname_length)) ||
            FAILED(attributes->getValue(i, &value, &value_length))) {
          return E_FAIL;
        }
        list.push_back({View(uri, uri_length), View(local, local_length), View(value, value_length)});
      }
    }
    return Verdict(
        sink_->StartElement(View(namespace_uri, namespace_uri_length), View(local_name, local_name_length), list));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

HRESULT SaxEventForwarder::endElement(const wchar_t* namespace_uri, int namespace_uri_length, const wchar_t* local_name,
                                      int local_name_length, const wchar_t*, int) {
  if (sink_ == nullptr) return E_FAIL;
  return Verdict(sink_->EndElement(View(namespace_uri, namespace_uri_length), View(local_name, local_name_length)));
}

// A SAX reader may deliver one run of text in several calls, so the sink has to join the pieces.
HRESULT SaxEventForwarder::characters(const wchar_t* text, int length) {
  if (sink_ == nullptr) return E_FAIL;
  try {
    return Verdict(sink_->Characters(View(text, length)));
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  }
}

}  // namespace zantu
