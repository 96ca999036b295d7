/*
 * Checks which answers SoapResponseChecker takes as success. The table test feeds each document
 * through the event driver, which returns false when the document is ill-formed, when the checker
 * refuses an event or when its Finish does. Two further tests call the checker directly, to show
 * that a failure is final and that an answer without events is no success.
 */
#include <gtest/gtest.h>

#include "stats/soap_response_checker.h"
#include "stats_xml_event_driver.h"

namespace zantu {
namespace {

#define ENV_OPEN "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
#define ENV_CLOSE "</soap:Envelope>"
// Self-closing, so the driver sends its start and end event with no text between them. Its default
// namespace ends with the element and does not reach what follows.
#define RESPONSE "<SendStatisticUserByProductIdWidResponse xmlns=\"http://ns.example/\"/>"

struct Case {
  const char* name;
  // Fed to the driver as it is, so the prefixes in a row must be bound within that row.
  const char* document;
  // False does not say who refused. In "not well-formed" the end tag of Body is missing and in
  // "empty answer" there is no element, so in both the driver gives up before it calls Finish.
  bool accepted;
};

// An answer passes when the first element in Body has no child elements; its name, namespace and
// text do not count, and later siblings are skipped. Header may come once and before Body, Body
// exactly once. A header block marked mustUnderstand "1" or "true" in the envelope namespace is
// refused. The soap:Body nested in a header block is header content: taken for the real one, it
// would make the next Body a second one and fail an acceptable answer.
const Case kCases[] = {
    {"empty response element", ENV_OPEN "<soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE, true},
    {"text inside the response is ignored",
     ENV_OPEN "<soap:Body><R xmlns=\"http://ns.example/\">done</R></soap:Body>" ENV_CLOSE, true},
    {"response name and namespace are not compared", ENV_OPEN "<soap:Body><Other/></soap:Body>" ENV_CLOSE, true},
    {"whitespace between elements", ENV_OPEN "\n <soap:Body>\n  " RESPONSE "\n </soap:Body>\n" ENV_CLOSE, true},
    {"other prefix for the envelope namespace",
     "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><R/></e:Body></e:Envelope>", true},
    {"empty header", ENV_OPEN "<soap:Header/><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE, true},
    {"header block skipped with its content",
     ENV_OPEN "<soap:Header><h:Info xmlns:h=\"urn:h\"><h:x><soap:Body/></h:x></h:Info></soap:Header>"
              "<soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE,
     true},
    {"mustUnderstand 0",
     ENV_OPEN "<soap:Header><h:I xmlns:h=\"urn:h\" soap:mustUnderstand=\"0\"/></soap:Header>"
              "<soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE,
     true},
    {"mustUnderstand false",
     ENV_OPEN "<soap:Header><h:I xmlns:h=\"urn:h\" soap:mustUnderstand=\"false\"/>"
              "</soap:Header><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE,
     true},
    {"unqualified mustUnderstand is not the envelope's",
     ENV_OPEN "<soap:Header><h:I xmlns:h=\"urn:h\" mustUnderstand=\"1\"/></soap:Header>"
              "<soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE,
     true},
    {"mustUnderstand 1",
     ENV_OPEN "<soap:Header><h:I xmlns:h=\"urn:h\" soap:mustUnderstand=\"1\"/></soap:Header>"
              "<soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE,
     false},
    {"mustUnderstand true",
     ENV_OPEN "<soap:Header><h:I xmlns:h=\"urn:h\" soap:mustUnderstand=\"true\"/>"
              "</soap:Header><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE,
     false},
    {"unknown envelope-namespace child of Envelope is skipped",
     ENV_OPEN "<soap:Extra><x:y xmlns:x=\"urn:x\"/></soap:Extra><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE, true},
    {"element after the response is skipped",
     ENV_OPEN "<soap:Body>" RESPONSE "<More><Deep/></More></soap:Body>" ENV_CLOSE, true},
    {"response with a child element",
     ENV_OPEN "<soap:Body><R xmlns=\"http://ns.example/\"><Result>1</Result></R></soap:Body>" ENV_CLOSE, false},
    {"empty body", ENV_OPEN "<soap:Body/>" ENV_CLOSE, false},
    {"no body", ENV_OPEN ENV_CLOSE, false},
    {"header only", ENV_OPEN "<soap:Header/>" ENV_CLOSE, false},
    {"document element in another namespace", "<Envelope><Body><R/></Body></Envelope>", false},
    {"envelope in the SOAP 1.2 namespace",
     "<s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\"><s:Body><R/></s:Body></s:Envelope>", false},
    {"other envelope-namespace document element",
     "<soap:Body xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><R/></soap:Body>", false},
    {"Envelope not as document element",
     "<soap:Wrap xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Envelope><soap:Body><R/>"
     "</soap:Body></soap:Envelope></soap:Wrap>",
     false},
    {"nested Envelope", ENV_OPEN "<soap:Envelope/><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE, false},
    {"foreign child of Envelope", ENV_OPEN "<x:y xmlns:x=\"urn:x\"/><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE,
     false},
    {"foreign child of Envelope after Body",
     ENV_OPEN "<soap:Body>" RESPONSE "</soap:Body><x:y xmlns:x=\"urn:x\"/>" ENV_CLOSE, false},
    {"Header after Body", ENV_OPEN "<soap:Body>" RESPONSE "</soap:Body><soap:Header/>" ENV_CLOSE, false},
    {"two Headers", ENV_OPEN "<soap:Header/><soap:Header/><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE, false},
    {"two Bodies", ENV_OPEN "<soap:Body>" RESPONSE "</soap:Body><soap:Body>" RESPONSE "</soap:Body>" ENV_CLOSE, false},
    {"fault with status 200",
     ENV_OPEN "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>x</faultstring></soap:Fault>"
              "</soap:Body>" ENV_CLOSE,
     false},
    {"HTML page", "<html><body><h1>Not Found</h1></body></html>", false},
    {"not well-formed", ENV_OPEN "<soap:Body>" RESPONSE "</soap:Envelope>", false},
    {"empty answer", "", false},
};

TEST(SoapResponseChecker, AcceptsOnlyAnEnvelopeWithAnEmptyResponseElement) {
  for (const Case& c : kCases) {
    // A new checker for each row, because a failed one stays failed and would spoil the rows after
    // it.
    SoapResponseChecker checker;
    // EXPECT lets the remaining rows run after a mismatch, and the row's name tells which one it
    // was.
    EXPECT_EQ(testing::XmlEventDriver::Run(c.document, checker), c.accepted) << c.name;
  }
}

TEST(SoapResponseChecker, StaysFailedAfterTheFirstBrokenRule) {
  SoapResponseChecker checker;
  EXPECT_TRUE(checker.StartElement(kSoapEnvelopeNamespace, u"Envelope", {}));
  // A child of Envelope from a foreign namespace breaks the first rule here.
  EXPECT_FALSE(checker.StartElement(u"urn:x", u"y", {}));
  // This and the events below close what was opened, in the right order. They are refused only
  // because of the earlier failure, so a caller that overlooks the first false still cannot end
  // with a success.
  EXPECT_FALSE(checker.EndElement(u"urn:x", u"y"));
  EXPECT_FALSE(checker.Characters(u"x"));
  EXPECT_FALSE(checker.EndElement(kSoapEnvelopeNamespace, u"Envelope"));
  EXPECT_FALSE(checker.Finish());
}

TEST(SoapResponseChecker, NoEventsIsNoAnswer) {
  SoapResponseChecker checker;
  // Called directly, since the driver returns false for an empty document without ever reaching
  // Finish.
  EXPECT_FALSE(checker.Finish());
}

}  // namespace
}  // namespace zantu
