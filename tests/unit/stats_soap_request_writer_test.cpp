/*
 * Compares SOAP request text byte for byte, from single escaped values and decimals up to the
 * whole envelope. The functions under test append to the string they are given, so the helpers
 * Escaped and Request start from an empty one, while the failure tests start from a filled one to
 * show that nothing was added. ReportArguments supplies the seven values of the operation that
 * Request uses by default.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "stats/soap_request_writer.h"

namespace zantu {
namespace {

constexpr std::u16string_view kNamespace = u"http://ns.example/";

std::string Escaped(std::u16string_view text) {
  std::string out;
  AppendEscapedSoapText(text, out);
  return out;
}

// The order is that of the operation's parameters: first name, last name, email, country,
// language, product id, wid. The sixth is a double because productid is the one decimal parameter.
std::array<SoapArgument, 7> ReportArguments(SoapText firstname, SoapText email = u"") {
  return {firstname, SoapText(u""), email, SoapText(u"US"), SoapText(u"en"), 1.0, SoapText(u"")};
}

std::string Request(std::span<const SoapArgument> arguments,
                    SoapOperationId operation = kOpSendStatisticUserByProductIdWid) {
  std::string out;
  // EXPECT instead of ASSERT, because ASSERT can only be used in a function that returns void.
  // After a failure the caller still gets the string and compares it.
  EXPECT_TRUE(WriteSoapRequest(operation, arguments, kNamespace, out));
  return out;
}

TEST(SoapRequestWriter, AnnWithEmptyFieldsIsTheWholeDocument) {
  const auto arguments = ReportArguments(u"Ann");
  EXPECT_EQ(Request(arguments),
            "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
            "xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\">"
            "<soap:Body><SendStatisticUserByProductIdWid xmlns=\"http://ns.example/\">"
            "<firstname>Ann</firstname><lastname></lastname><email></email><countryiso2>US</countryiso2>"
            "<languageiso6391>en</languageiso6391><productid>1</productid><wid></wid>"
            "</SendStatisticUserByProductIdWid></soap:Body></soap:Envelope>");
}

TEST(SoapRequestWriter, EnvelopeTagIs227BytesAndOpensTheDocument) {
  const auto arguments = ReportArguments(u"Ann");
  const std::string document = Request(arguments);
  // With 227 bytes the tag fills indexes 0 to 226, so its '>' is at 226 and the body starts at
  // 227.
  EXPECT_EQ(kSoapEnvelopeStartTag.size(), 227u);
  // Guards the fixed index 226 and the substr at 227 below, which need a document longer than the
  // tag.
  ASSERT_GT(document.size(), 227u);
  EXPECT_EQ(document.substr(0, 227), kSoapEnvelopeStartTag);
  EXPECT_EQ(document[226], '>');
  EXPECT_EQ(document.substr(227, 11), "<soap:Body>");
}

TEST(SoapRequestWriter, NoDeclarationAndNoLineBreakEvenWithControlCharactersInValues) {
  const auto arguments = ReportArguments(u"a\tb\r\nc", u"x\ny");
  const std::string document = Request(arguments);
  EXPECT_FALSE(document.starts_with("<?xml"));
  // Searches the whole document, so it covers the fixed markup as well as the values.
  EXPECT_EQ(document.find_first_of("\r\n\t"), std::string::npos);
  EXPECT_NE(document.find("<firstname>a&#x0009;b&#x000D;&#x000A;c</firstname>"), std::string::npos);
}

TEST(SoapRequestWriter, EscapesUnitByUnit) {
  struct Case {
    std::u16string_view input;
    std::string_view expected;
  };
  // Space and tilde are the two ends of the range written as is; their neighbours U+001F and
  // U+007F become references. A reference has four hex digits up to U+FFFF and six above, so
  // U+1F600 gives &#x01F600;. Quotes stay plain, which is allowed because the values stand in
  // element text and not in attributes.
  static const Case kCases[] = {
      {u"J\u00FCrgen & <Co>", "J&#x00FC;rgen &amp; &lt;Co&gt;"},
      {u"\t\r\n", "&#x0009;&#x000D;&#x000A;"},
      {u"say \"hi\" it's", "say \"hi\" it's"},
      {u"\U0001F600", "&#x01F600;"},
      {u"\U0010FFFF", "&#x10FFFF;"},
      {u"\u007F\u00A0\u20AC", "&#x007F;&#x00A0;&#x20AC;"},
      {u" ~", " ~"},
      {u"\u001F", "&#x001F;"},
  };
  for (const Case& c : kCases) EXPECT_EQ(Escaped(c.input), c.expected);
}

TEST(SoapRequestWriter, LoneSurrogatesGetFourDigits) {
  const char16_t highThenLetter[] = {0xD83D, u'a'};
  const char16_t lowAlone[] = {0xDE00};
  const char16_t highAtEnd[] = {u'a', 0xD83D};
  const char16_t lowThenHigh[] = {0xDE00, 0xD83D};
  const char16_t twoHighsThenLow[] = {0xD83D, 0xD83D, 0xDE00};
  EXPECT_EQ(Escaped({highThenLetter, 2}), "&#xD83D;a");
  EXPECT_EQ(Escaped({lowAlone, 1}), "&#xDE00;");
  EXPECT_EQ(Escaped({highAtEnd, 2}), "a&#xD83D;");
  EXPECT_EQ(Escaped({lowThenHigh, 2}), "&#xDE00;&#xD83D;");
  // The first high unit has no partner and is written alone; the second pairs with the low one:
  // 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
  EXPECT_EQ(Escaped({twoHighsThenLow, 3}), "&#xD83D;&#x01F600;");
}

TEST(SoapRequestWriter, TextEndsAtTheFirstNul) {
  // The explicit length of 3 + 1 + 5 = 9 keeps the NUL and "Smith" in the string; without it the
  // constructor would stop at the NUL and the test would prove nothing.
  const std::u16string withNul(u"Ann\0Smith", 9);
  EXPECT_EQ(Escaped(withNul), "Ann");
  const auto arguments = ReportArguments(SoapText(withNul));
  EXPECT_NE(Request(arguments).find("<firstname>Ann</firstname>"), std::string::npos);
  EXPECT_EQ(Escaped(std::u16string(u"\0x", 2)), "");
}

TEST(SoapRequestWriter, NullIsNilAndEmptyIsAnElementWithoutText) {
  // A missing value and an empty one must stay distinct: std::nullopt gives xsi:nil, an empty text
  // gives a start and an end tag.
  const auto arguments = ReportArguments(std::nullopt, u"");
  const std::string document = Request(arguments);
  EXPECT_NE(document.find("<firstname xsi:nil=\"1\"/><lastname></lastname><email></email>"), std::string::npos);
  EXPECT_EQ(document.find("nil"), document.rfind("nil"));  // only the one null
}

TEST(SoapRequestWriter, DecimalsArePlain) {
  struct Case {
    double value;
    std::string_view expected;
  };
  // 1e21 is written with all its digits because xsd:decimal has no exponent form.
  static const Case kCases[] = {
      {1.0, "1"}, {0.5, "0.5"}, {-2.25, "-2.25"}, {100.0, "100"}, {1e21, "1000000000000000000000"}, {0.0, "0"},
  };
  for (const Case& c : kCases) {
    std::string out;
    ASSERT_TRUE(AppendSoapDecimal(c.value, out));
    EXPECT_EQ(out, c.expected);
  }
  // NaN and infinity have no decimal form. The text already there shows that a refused value
  // appends nothing.
  std::string out = "kept";
  EXPECT_FALSE(AppendSoapDecimal(std::numeric_limits<double>::quiet_NaN(), out));
  EXPECT_FALSE(AppendSoapDecimal(std::numeric_limits<double>::infinity(), out));
  EXPECT_EQ(out, "kept");
  // The smallest positive double is about 4.9e-324, so more than 300 zeros precede its first
  // digit. The last digit is 5 both in the shortest form, 5e-324, and in the exact expansion.
  std::string tiny;
  EXPECT_TRUE(AppendSoapDecimal(std::numeric_limits<double>::denorm_min(), tiny));
  EXPECT_TRUE(tiny.starts_with("0.000")) << tiny;
  EXPECT_TRUE(tiny.ends_with("5")) << tiny;
  EXPECT_EQ(tiny.find('e'), std::string::npos);
}

TEST(SoapRequestWriter, EveryOperationWritesItsParametersInTableOrder) {
  // This operation takes no names, so productid is fourth here and not sixth. The arguments carry
  // no names of their own: the position alone decides which element a value goes into.
  const std::array<SoapArgument, 5> byEmail = {SoapText(u"e"), SoapText(u"US"), SoapText(u"fr"), 1.0, SoapText(u"w")};
  EXPECT_NE(Request(byEmail, kOpSendStatisticUserByEmail)
                .find("<SendStatisticUserByEmail xmlns=\"http://ns.example/\"><email>e</email><countryiso2>US"
                      "</countryiso2><languageiso6391>fr</languageiso6391><productid>1</productid><wid>w</wid>"
                      "</SendStatisticUserByEmail></soap:Body>"),
            std::string::npos);
  const std::array<SoapArgument, 5> plain = {SoapText(u"f"), SoapText(u"l"), SoapText(u"e"), SoapText(u"US"),
                                             SoapText(u"de")};
  EXPECT_NE(Request(plain, kOpSendStatisticUser)
                .find("<SendStatisticUser xmlns=\"http://ns.example/\"><firstname>f</firstname><lastname>l"
                      "</lastname><email>e</email><countryiso2>US</countryiso2><languageiso6391>de"
                      "</languageiso6391></SendStatisticUser>"),
            std::string::npos);
}

TEST(SoapRequestWriter, MismatchedArgumentsFailAndLeaveTheBufferAlone) {
  const auto full = ReportArguments(u"Ann");
  std::string out = "before";
  EXPECT_FALSE(WriteSoapRequest(kOpSendStatisticUser, full, kNamespace, out));  // seven for five
  auto wrongKind = full;
  wrongKind[5] = SoapText(u"1");  // productid must be a decimal
  EXPECT_FALSE(WriteSoapRequest(kOpSendStatisticUserByProductIdWid, wrongKind, kNamespace, out));
  // The bad value is the sixth of seven, so five good arguments come before it and still none of
  // their text may remain in the buffer.
  auto notANumber = full;
  notANumber[5] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(WriteSoapRequest(kOpSendStatisticUserByProductIdWid, notANumber, kNamespace, out));
  // An id equal to the number of operations names none of them.
  EXPECT_FALSE(WriteSoapRequest(kSoapOperationCount, full, kNamespace, out));
  EXPECT_EQ(out, "before");
  // The same buffer is still usable after four failures, and the document goes behind its old
  // content.
  EXPECT_TRUE(WriteSoapRequest(kOpSendStatisticUserByProductIdWid, full, kNamespace, out));
  EXPECT_TRUE(out.starts_with("before<soap:Envelope "));
}

}  // namespace
}  // namespace zantu
