#pragma once
// The MSXML SAX reader as this program uses it. MinGW's msxml2.h declares the
// interfaces but links no identifiers for them, so the class and interface
// identifiers are spelled out here.
#include <msxml2.h>
#include <objbase.h>
#include <windows.h>

namespace zantu {

// SAXXMLReader, version independent.
inline constexpr CLSID kClsidSaxXmlReader = {
    0x079AA557, 0x4A18, 0x424A, {0x8E, 0xEE, 0xE3, 0x9F, 0x0A, 0x8D, 0x41, 0xB9}};
inline constexpr IID kIidSaxXmlReader = {0xA4F96ED0, 0xF829, 0x476E, {0x81, 0xC0, 0xCD, 0xC7, 0xBD, 0x2A, 0x08, 0x02}};
inline constexpr IID kIidSaxContentHandler = {
    0x1545CDFA, 0x9E4E, 0x4497, {0xA8, 0xA4, 0x2B, 0xF7, 0xD0, 0x11, 0x2C, 0x44}};

// Creates a new in-process SAX reader.
[[nodiscard]] HRESULT CreateSaxXmlReader(ISAXXMLReader** reader);

// Tells the reader to refuse document type declarations and never to fetch
// external entities. Readers that ignore these features exist (Wine's), which
// is why the answer stream also refuses a DTD; a refused feature is traced.
void ApplySafeReaderFeatures(ISAXXMLReader* reader);

// Parses a whole stream with the reader's current content handler.
[[nodiscard]] HRESULT ParseStream(ISAXXMLReader* reader, IStream* stream);

}  // namespace zantu
