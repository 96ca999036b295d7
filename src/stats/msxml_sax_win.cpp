#include "stats/msxml_sax_win.h"

#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

HRESULT CreateSaxXmlReader(ISAXXMLReader** reader) {
  return CoCreateInstance(kClsidSaxXmlReader, nullptr, CLSCTX_INPROC_SERVER, kIidSaxXmlReader,
                          reinterpret_cast<void**>(reader));
}

namespace {

// A feature the reader refuses is traced; the answer stream's own refusal of
// a document type declaration holds either way.
void SetFeature(ISAXXMLReader* reader, const wchar_t* feature, VARIANT_BOOL on) {
  const HRESULT result = reader->putFeature(feature, on);
  if (FAILED(result)) Trace(u"SAX reader feature not set: " + FromWide(feature), static_cast<std::uint32_t>(result));
}

}  // namespace

void ApplySafeReaderFeatures(ISAXXMLReader* reader) {
  static constexpr const wchar_t* kOffFeatures[] = {
      L"http://xml.org/sax/features/external-general-entities",
      L"http://xml.org/sax/features/external-parameter-entities",
  };
  SetFeature(reader, L"prohibit-dtd", VARIANT_TRUE);
  for (const wchar_t* feature : kOffFeatures) SetFeature(reader, feature, VARIANT_FALSE);
}

HRESULT ParseStream(ISAXXMLReader* reader, IStream* stream) {
  VARIANT input;
  VariantInit(&input);
  input.vt = VT_UNKNOWN;
  input.punkVal = stream;  // borrowed: the variant is not cleared
  return reader->parse(input);
}

}  // namespace zantu
