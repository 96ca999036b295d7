/*
 * Pins the names and order of the SOAP operations, the type rules of their parameters and the
 * exact text of the request headers. SoapRequestHeaders takes the action with its quotes already
 * in place, as SoapActionValue returns it.
 */
#include <gtest/gtest.h>

#include "stats/soap_operations.h"

namespace zantu {
namespace {

TEST(SoapOperations, TableHoldsTheFiveOperationsInOrder) {
  static constexpr std::string_view kNames[] = {"SendStatisticUserByEmail", "SendStatisticUserByProductId",
                                                "SendStatisticUserWid", "SendStatisticUserByProductIdWid",
                                                "SendStatisticUser"};
  // Stops the test on a size mismatch, since the loop would otherwise index past the end of
  // kNames.
  ASSERT_EQ(kSoapOperations.size(), std::size(kNames));
  for (std::size_t i = 0; i < kSoapOperations.size(); ++i) EXPECT_EQ(kSoapOperations[i].name, kNames[i]);
}

TEST(SoapOperations, OnlyProductIdIsADecimalAndIsNotNillable) {
  for (const SoapParameter& parameter : kSoapParameters) {
    // One flag serves both checks: a parameter is either decimal or nillable, never both.
    const bool decimal = parameter.name == "productid";
    EXPECT_EQ(parameter.type == SoapParameterType::kDecimal, decimal) << parameter.name;
    EXPECT_EQ(parameter.nillable, !decimal) << parameter.name;
  }
}

TEST(SoapOperations, SoapActionIsNamespaceAndNameInQuotes) {
  // The namespace must bring its own trailing slash; the join adds no separator.
  EXPECT_EQ(SoapActionValue(u"http://ns.example/", kOpSendStatisticUserByProductIdWid),
            u"\"http://ns.example/SendStatisticUserByProductIdWid\"");
  EXPECT_EQ(SoapActionValue(u"urn:x/", kOpSendStatisticUser), u"\"urn:x/SendStatisticUser\"");
}

TEST(SoapOperations, HeaderTextIsSoapActionThenContentTypeEachWithCrLf) {
  EXPECT_EQ(SoapRequestHeaders(u"\"http://ns.example/SendStatisticUser\""),
            u"SOAPAction: \"http://ns.example/SendStatisticUser\"\r\nContent-Type: text/xml; charset=utf-8\r\n");
}

}  // namespace
}  // namespace zantu
