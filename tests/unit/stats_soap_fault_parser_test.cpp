/*
 * Drives CSoapFaultParser with XML events and checks what it keeps of a SOAP 1.1 fault. The length
 * test sends the events by hand, so that it decides how a text is cut into pieces; the other tests
 * write a small document and let the event driver feed it, which also calls Finish. A new parser
 * is made for each case, so no text or state carries over from one to the next.
 */
#include <gtest/gtest.h>

#include "stats/soap_fault_parser.h"
#include "stats_xml_event_driver.h"

namespace zantu {
namespace {

// A macro, so that it joins with the neighbouring string literals at compile time. The tag stays
// open and binds the soap prefix for everything up to ENV_CLOSE.
#define ENV_OPEN "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
#define ENV_CLOSE "</soap:Envelope>"

TEST(SoapFaultParser, RecordsTheFourChildren) {
  CSoapFaultParser parser;
  // The header comes before the fault and must leave no trace in the fields read below.
  ASSERT_TRUE(testing::XmlEventDriver::Run(
      ENV_OPEN
      "<soap:Header><h xmlns=\"urn:h\"/></soap:Header><soap:Body><soap:Fault>"
      "<faultcode>soap:Server</faultcode><faultstring>Server was unable to process request.</faultstring>"
      "<faultactor>http://stats.example/</faultactor><detail><e:info xmlns:e=\"urn:e\">disk "
      "<e:b>full</e:b></e:info></detail></soap:Fault></soap:Body>" ENV_CLOSE,
      parser));
  const SoapFault& fault = parser.Fault();
  EXPECT_EQ(fault.code, SoapFaultCode::kServer);
  // The code is kept as written, prefix included; the classification above is a separate field.
  EXPECT_EQ(fault.faultcode, u"soap:Server");
  EXPECT_EQ(fault.faultstring, u"Server was unable to process request.");
  EXPECT_EQ(fault.faultactor, u"http://stats.example/");
  // Text at different depths of detail is joined in document order without its tags: "disk " from
  // e:info and "full" from e:b give "disk full".
  EXPECT_EQ(fault.detail, u"disk full");
}

// A fault text delivered in many pieces, as a reader hands over a large one,
// is kept only up to the limit; a text at the limit is kept whole.
TEST(SoapFaultParser, KeepsAtMostTheLimitOfEachText) {
  struct Case {
    std::size_t length;
    std::size_t kept;
  };
  // At the limit, one past it and about a thousand times past it, so both a cut that is off by one
  // and a text that keeps growing would show.
  static constexpr Case kCases[] = {{kFaultTextKeptChars, kFaultTextKeptChars},
                                    {kFaultTextKeptChars + 1, kFaultTextKeptChars},
                                    {1000 * kFaultTextKeptChars + 7, kFaultTextKeptChars}};
  for (const Case& c : kCases) {
    CSoapFaultParser parser;
    const std::u16string piece(333, u'x');
    ASSERT_TRUE(parser.StartElement(kSoapEnvelopeNamespace, u"Envelope", {}));
    ASSERT_TRUE(parser.StartElement(kSoapEnvelopeNamespace, u"Body", {}));
    ASSERT_TRUE(parser.StartElement(kSoapEnvelopeNamespace, u"Fault", {}));
    // SOAP 1.1 leaves the children of Fault unqualified, so they carry an empty namespace while
    // Envelope, Body and Fault carry the envelope's.
    ASSERT_TRUE(parser.StartElement(u"", u"faultcode", {}));
    ASSERT_TRUE(parser.Characters(u"soap:Server"));
    ASSERT_TRUE(parser.EndElement(u"", u"faultcode"));
    for (const char16_t* field : {u"faultstring", u"detail"}) {
      ASSERT_TRUE(parser.StartElement(u"", field, {}));
      // substr clamps its count to the piece, so the last piece is cut to fit. For a length of
      // 1000 the loop sends 333, 333, 333 and then 1000 - 999 = 1 unit.
      for (std::size_t sent = 0; sent < c.length; sent += piece.size())
        ASSERT_TRUE(parser.Characters(std::u16string_view(piece).substr(0, c.length - sent)));
      ASSERT_TRUE(parser.EndElement(u"", field));
    }
    ASSERT_TRUE(parser.EndElement(kSoapEnvelopeNamespace, u"Fault"));
    ASSERT_TRUE(parser.EndElement(kSoapEnvelopeNamespace, u"Body"));
    ASSERT_TRUE(parser.EndElement(kSoapEnvelopeNamespace, u"Envelope"));
    ASSERT_TRUE(parser.Finish());
    EXPECT_EQ(parser.Fault().faultstring, std::u16string(c.kept, u'x')) << c.length;
    EXPECT_EQ(parser.Fault().detail, std::u16string(c.kept, u'x')) << c.length;
    // The code was read before the long texts, and cutting those must not disturb it.
    EXPECT_EQ(parser.Fault().code, SoapFaultCode::kServer);
  }
}

TEST(SoapFaultParser, ClassifiesTheCode) {
  struct Case {
    const char* faultcode;
    SoapFaultCode code;
  };
  // The prefix is optional, blanks around the code are dropped and a dotted suffix does not change
  // the class, so " soap:Client.Authentication " counts as Client. Receiver is a SOAP 1.2 name and
  // stays unknown, like an empty code, yet both documents are still accepted as faults.
  static const Case kCases[] = {
      {"soap:VersionMismatch", SoapFaultCode::kVersionMismatch},
      {"soap:MustUnderstand", SoapFaultCode::kMustUnderstand},
      {" soap:Client.Authentication ", SoapFaultCode::kClient},
      {"Server", SoapFaultCode::kServer},
      {"soap:Receiver", SoapFaultCode::kUnknown},
      {"", SoapFaultCode::kUnknown},
  };
  for (const Case& c : kCases) {
    CSoapFaultParser parser;
    const std::string document = std::string(ENV_OPEN "<soap:Body><soap:Fault><faultcode>") + c.faultcode +
                                 "</faultcode><faultstring>s</faultstring></soap:Fault></soap:Body>" ENV_CLOSE;
    ASSERT_TRUE(testing::XmlEventDriver::Run(document, parser)) << c.faultcode;
    EXPECT_EQ(parser.Fault().code, c.code) << c.faultcode;
  }
}

TEST(SoapFaultParser, RefusesWhatIsNotAFault) {
  // In order: an ordinary response, an empty body, a fault without its code, one without its
  // string, a fault with the right names but no namespace, and an HTML page. Each is well-formed,
  // so the refusal comes from the parser and not from the driver.
  static constexpr const char* kDocuments[] = {
      ENV_OPEN "<soap:Body><R xmlns=\"urn:r\"/></soap:Body>" ENV_CLOSE,
      ENV_OPEN "<soap:Body/>" ENV_CLOSE,
      ENV_OPEN "<soap:Body><soap:Fault><faultstring>s</faultstring></soap:Fault></soap:Body>" ENV_CLOSE,
      ENV_OPEN "<soap:Body><soap:Fault><faultcode>c</faultcode></soap:Fault></soap:Body>" ENV_CLOSE,
      "<Envelope><Body><Fault><faultcode>c</faultcode><faultstring>s</faultstring></Fault></Body></Envelope>",
      "<html><body>Internal Server Error</body></html>",
  };
  for (const char* document : kDocuments) {
    CSoapFaultParser parser;
    EXPECT_FALSE(testing::XmlEventDriver::Run(document, parser)) << document;
  }
}

TEST(SoapFaultParser, ClearStartsOver) {
  CSoapFaultParser parser;
  // A complete fault is read first, so that Clear has both texts and a finished state to drop.
  ASSERT_TRUE(testing::XmlEventDriver::Run(ENV_OPEN "<soap:Body><soap:Fault><faultcode>soap:Client</faultcode>"
                                                    "<faultstring>s</faultstring></soap:Fault></soap:Body>" ENV_CLOSE,
                                           parser));
  parser.Clear();
  EXPECT_EQ(parser.Fault().faultcode, u"");
  EXPECT_EQ(parser.Fault().code, SoapFaultCode::kUnknown);
  // Finish is refused again, so Clear also forgets that a whole envelope had been seen.
  EXPECT_FALSE(parser.Finish());
}

}  // namespace
}  // namespace zantu
