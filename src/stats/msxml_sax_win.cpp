#include "stats/msxml_sax_win.h"

namespace zantu {

HRESULT CreateSaxXmlReader(ISAXXMLReader** reader) {
  return CoCreateInstance(kClsidSaxXmlReader, nullptr, CLSCTX_INPROC_SERVER, kIidSaxXmlReader,
                          reinterpret_cast<void**>(reader));
}

void ApplySafeReaderFeatures(ISAXXMLReader* reader) {
  static constexpr const wchar_t* kOffFeatures[] = {
      L"http://xml.org/sax/features/external-general-entities",
      L"http://xml.org/sax/features/external-parameter-entities",
  };
  (void)reader->putFeature(L"prohibit-dtd", VARIANT_TRUE);
  for (const wchar_t* feature : kOffFeatures) (void)reader->putFeature(feature, VARIANT_FALSE);
}

HRESULT ParseStream(ISAXXMLReader* reader, IStream* stream) {
  VARIANT input;
  VariantInit(&input);
  input.vt = VT_UNKNOWN;
  input.punkVal = stream;  // borrowed: the variant is not cleared
  return reader->parse(input);
}

}  // namespace zantu
