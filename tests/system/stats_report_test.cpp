// The installation report against a loopback SOAP service under Wine: the
// exact request on the wire, and which answers count as success.
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <string>

#include "config/build_settings.h"
#include "platform/utf16.h"
#include "stats/installation_report_win.h"
#include "stats/service_installation_win.h"
#include "support/hostile_service.h"
#include "support/internet_settings.h"
#include "support/loopback_server.h"
#include "support/working_set.h"

namespace zantu::systest {
namespace {

using ServiceInstallation::CServiceInstallation;

constexpr char kPath[] = "/ServiceInstallation.asmx";
constexpr char kXmlType[] = "text/xml; charset=utf-8";
// The strings below are built from this one at start-up, in the order they are written here, so it
// has to stay above them.
const std::string kNamespace = Utf16ToUtf8(settings::kServiceNamespace);

constexpr wchar_t kInternetSettingsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

const std::string kEnvelopeOpen = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">";
const std::string kEmptyResponse = kEnvelopeOpen + "<soap:Body><SendStatisticUserByProductIdWidResponse xmlns=\"" +
                                   kNamespace + "\"/></soap:Body></soap:Envelope>";

// What the service receives for the report of "Ann" with the other fields as
// the finish sequence fills them.
std::string AnnRequestBody() {
  // Compared byte for byte with the body received, so the order of the namespaces and fields
  // counts. An empty string is written as an opening and a closing tag; a missing value looks
  // different, as the test of escaped values shows.
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\"><soap:Body>"
         "<SendStatisticUserByProductIdWid xmlns=\"" +
         kNamespace +
         "\"><firstname>Ann</firstname><lastname></lastname><email></email><countryiso2>US</countryiso2>"
         "<languageiso6391>en</languageiso6391><productid>1</productid><wid></wid>"
         "</SendStatisticUserByProductIdWid></soap:Body></soap:Envelope>";
}

// COM for the reader, and no system proxy left over from an interrupted run
// (the explicit loopback addresses go through the preconfigured settings too).
class StatsEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    HKEY key = nullptr;
    // If the key cannot be opened, the proxy setting is left as it is and the tests go on.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kInternetSettingsKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
      const DWORD disable = 0;
      RegSetValueExW(key, L"ProxyEnable", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&disable), sizeof disable);
      RegCloseKey(key);
    }
    // CoInitialize also succeeds with S_FALSE when COM is already set up on the thread, and that
    // too needs the CoUninitialize in TearDown.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
  }
  void TearDown() override { CoUninitialize(); }
};
// Registered while the globals are initialised, before the tests are run. GoogleTest takes
// ownership of the object, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new StatsEnvironment);

// A service that gives every request the same raw answer.
class Service {
 public:
  // The handler reads `answer_` through `this`. The member is therefore declared before the
  // server, so that it exists before the first request and outlives the server, and a Service must
  // stay where it was built.
  explicit Service(std::string answer)
      : answer_(std::move(answer)), server_([this](const HttpRequest&, HttpConnection& c) { c.Send(answer_); }) {}
  std::u16string Address() const { return Utf8ToUtf16(server_.BaseUrl() + kPath); }
  std::vector<HttpRequest> Requests() const { return server_.requests(); }

 private:
  std::string answer_;
  LoopbackServer server_;
};

// These fields are the ones AnnRequestBody spells out; change the two together.
HRESULT SendAnn(std::u16string_view address) {
  CServiceInstallation proxy(address, nullptr);
  return proxy.SendStatisticUserByProductIdWid(u"Ann", u"", u"", u"US", u"en", 1, u"");
}

std::string Ok(const std::string& body) { return HttpResponse(200, "OK", body, kXmlType); }

TEST(StatsReport, RequestGoesOnTheWireExactly) {
  Service service(Ok(kEmptyResponse));
  ASSERT_EQ(SendAnn(service.Address()), S_OK);

  const auto requests = service.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const HttpRequest& request = requests[0];
  // The request line ends at the first line break; comparing all of it fixes the method, the path
  // and HTTP/1.0.
  EXPECT_EQ(request.raw.substr(0, request.raw.find("\r\n")), std::string("POST ") + kPath + " HTTP/1.0");
  EXPECT_EQ(request.body, AnnRequestBody());
  EXPECT_EQ(request.Header("Content-Length"), std::to_string(request.body.size()));
  EXPECT_EQ(request.Header("User-Agent"), "VCSoapClient");
  EXPECT_EQ(request.Header("Accept"), "text/*");

  // The action is the namespace joined directly to the method name, in quotes.
  const std::string soapActionLine = "SOAPAction: \"" + kNamespace + "SendStatisticUserByProductIdWid\"\r\n";
  const std::string contentTypeLine = std::string("Content-Type: ") + kXmlType + "\r\n";
  // The line break in front makes the match start at the beginning of a header line, and the
  // joined text demands that Content-Type follows SOAPAction at once.
  EXPECT_NE(request.raw.find("\r\n" + soapActionLine + contentTypeLine), std::string::npos) << request.raw;
  std::size_t soapActionAt = 0, contentTypeAt = 0, count = 0;
  for (std::size_t i = 0; i < request.headers.size(); ++i) {
    // One counter serves both names. As the search above has shown that both are present, a total
    // of 2 means that neither is repeated.
    if (request.headers[i].first == "SOAPAction") soapActionAt = i, ++count;
    if (request.headers[i].first == "Content-Type") contentTypeAt = i, ++count;
  }
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(contentTypeAt, soapActionAt + 1);
  EXPECT_EQ(request.body.find_first_of("\r\n"), std::string::npos);
  // Head, the four bytes of the blank line and body add up to everything received, so nothing
  // follows the body.
  EXPECT_EQ(request.raw.size(), request.raw.find("\r\n\r\n") + 4 + request.body.size());
}

TEST(StatsReport, EscapedValuesArriveAsWritten) {
  Service service(Ok(kEmptyResponse));
  CServiceInstallation proxy(service.Address(), nullptr);
  // Covers each way a value is written. Characters outside ASCII and the tab become hexadecimal
  // references, with the emoji's two UTF-16 units joined into the single &#x01F600; while quotes
  // stay as they are in element text. The missing last name turns into an element marked nil,
  // unlike an empty string.
  ASSERT_EQ(proxy.SendStatisticUserByProductIdWid(u"J\u00FCrgen & <Co>\t\U0001F600", std::nullopt, u"a\"b'c", u"DE",
                                                  u"de", 1, u"1365"),
            S_OK);
  const auto requests = service.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_NE(requests[0].body.find("<firstname>J&#x00FC;rgen &amp; &lt;Co&gt;&#x0009;&#x01F600;</firstname>"
                                  "<lastname xsi:nil=\"1\"/><email>a\"b'c</email><countryiso2>DE</countryiso2>"
                                  "<languageiso6391>de</languageiso6391><productid>1</productid><wid>1365</wid>"),
            std::string::npos)
      << requests[0].body;
}

TEST(StatsReport, OnlyAnEmptyResponseElementIsSuccess) {
  struct Case {
    const char* name;
    std::string answer;
    bool success;
  };
  const std::string fault = kEnvelopeOpen +
                            "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>Server was "
                            "unable to process request.</faultstring></soap:Fault></soap:Body></soap:Envelope>";
  // The body decides more than the status does: a 404 with the expected envelope succeeds, while a
  // 500 fails even with that same envelope. With status 200, the body must hold one response
  // element without children, and a header marked mustUnderstand makes the call fail although the
  // body beside it has an empty element.
  const Case kCases[] = {
      {"200 empty response", Ok(kEmptyResponse), true},
      {"200 response with a child",
       Ok(kEnvelopeOpen + "<soap:Body><R xmlns=\"" + kNamespace + "\"><Result>1</Result></R></soap:Body>" +
          "</soap:Envelope>"),
       false},
      {"200 empty body element", Ok(kEnvelopeOpen + "<soap:Body/></soap:Envelope>"), false},
      {"404 HTML", HttpResponse(404, "Not Found", "<html><body><h1>Not Found</h1></body></html>", "text/html"), false},
      {"404 with a valid envelope", HttpResponse(404, "Not Found", kEmptyResponse, kXmlType), true},
      {"500 fault", HttpResponse(500, "Internal Server Error", fault, kXmlType), false},
      {"500 with a normal response", HttpResponse(500, "Internal Server Error", kEmptyResponse, kXmlType), false},
      {"not well-formed", Ok(kEnvelopeOpen + "<soap:Body><R></soap:Body></soap:Envelope>"), false},
      {"empty answer", Ok(""), false},
      {"mustUnderstand header",
       Ok(kEnvelopeOpen + "<soap:Header><h:S xmlns:h=\"urn:h\" soap:mustUnderstand=\"1\"/></soap:Header>"
                          "<soap:Body><R/></soap:Body></soap:Envelope>"),
       false},
  };
  for (const Case& c : kCases) {
    // A new service for each case, so that a count of 1 below means this case was sent once and
    // not tried again.
    Service service(c.answer);
    const HRESULT result = SendAnn(service.Address());
    EXPECT_EQ(SUCCEEDED(result), c.success) << c.name << " 0x" << std::hex << result;
    EXPECT_EQ(service.Requests().size(), 1u) << c.name;
  }
}

TEST(StatsReport, FaultIsReadFromA500Answer) {
  const std::string fault = kEnvelopeOpen +
                            "<soap:Body><soap:Fault><faultcode>soap:Client</faultcode><faultstring>Bad input"
                            "</faultstring><detail><x>why</x></detail></soap:Fault></soap:Body></soap:Envelope>";
  Service service(HttpResponse(500, "Internal Server Error", fault, kXmlType));
  CServiceInstallation proxy(service.Address(), nullptr);
  // The status and the fault are read from the proxy after the failed call, so they must survive
  // the failure.
  EXPECT_TRUE(FAILED(proxy.SendStatisticUserByProductIdWid(u"Ann", u"", u"", u"US", u"en", 1, u"")));
  EXPECT_EQ(proxy.LastStatus(), 500);
  EXPECT_EQ(proxy.Fault().code, SoapFaultCode::kClient);
  EXPECT_EQ(proxy.Fault().faultstring, u"Bad input");
  // The detail is kept as text alone: <x>why</x> becomes why.
  EXPECT_EQ(proxy.Fault().detail, u"why");
}

TEST(StatsReport, DocumentTypeDeclarationsAreRefusedAndEntitiesNeverFetched) {
  // Serves what the entities point to. Its answer is an empty element, just what would count as
  // success inside a body, so fetching and expanding it would show up as an accepted report.
  LoopbackServer entityHost([](const HttpRequest&, HttpConnection& c) {
    c.Send(HttpResponse(200, "OK", "<R xmlns=\"urn:r\"/>", "text/xml"));
  });
  const std::string entity = entityHost.BaseUrl() + "/entity.xml";
  // Four kinds of declaration: an external general entity used in the body, an external parameter
  // entity, an external subset, and nested internal entities, where b would expand to 10 times 10,
  // or 100, characters. Apart from the declaration, the last three hold a normal successful
  // answer, so with status 200 the declaration alone must make them fail.
  const std::string answers[] = {
      // Expanded, the general entity would make this an accepted answer.
      "<!DOCTYPE soap:Envelope [<!ENTITY r SYSTEM \"" + entity + "\">]>" + kEnvelopeOpen + "<soap:Body>&r;" +
          "</soap:Body></soap:Envelope>",
      "<?xml version=\"1.0\"?><!DOCTYPE soap:Envelope [<!ENTITY % p SYSTEM \"" + entity + "\"> %p;]>" + kEmptyResponse,
      "<!DOCTYPE soap:Envelope SYSTEM \"" + entity + "\">" + kEmptyResponse,
      "<!DOCTYPE soap:Envelope [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>" +
          kEmptyResponse,
  };
  for (const std::string& answer : answers) {
    // Status 500 sends the same text down the path that looks for a fault. A 500 fails even with a
    // normal answer, so for those rounds the count of the entity host is the telling check.
    for (const int status : {200, 500}) {
      Service service(HttpResponse(status, "X", answer, kXmlType));
      EXPECT_TRUE(FAILED(SendAnn(service.Address()))) << status << " " << answer;
      EXPECT_EQ(service.Requests().size(), 1u);
    }
  }
  // Checked after all 8 rounds, 4 answers with 2 statuses each: no entity was requested in any of
  // them.
  EXPECT_EQ(entityHost.request_count(), 0u);
}

TEST(StatsReport, NoServerIsAFailure) {
  // The first address is well formed but has no listener behind it; the second cannot be taken
  // apart as an address at all. Both must come back as a failed result.
  const std::u16string address = Utf8ToUtf16("http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + kPath);
  EXPECT_TRUE(FAILED(SendAnn(address)));
  EXPECT_TRUE(FAILED(SendAnn(u"not an address")));
}

TEST(StatsReport, FinishEntryPointReachesTheBuiltInAddress) {
  LoopbackServer server([](const HttpRequest&, HttpConnection& c) { c.Send(Ok(kEmptyResponse)); });
  // The entry point takes no address, so the report is caught by making the loopback server the
  // system proxy. Declared after the server, the proxy setting is dropped while the server still
  // exists.
  ScopedSystemProxy proxy(server.port());

  // With the name and the e-mail address both empty, nothing is sent: the call returns false and
  // the server sees no request.
  EXPECT_FALSE(SendInstallationReport(u"", u"", u"US", u"en", u"", kBuiltInNetworkBounds));
  EXPECT_EQ(server.request_count(), 0u);

  // An e-mail address without a name is enough for a report.
  EXPECT_TRUE(SendInstallationReport(u"", u"ann@example.com", u"FR", u"fr", u"77", kBuiltInNetworkBounds));
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto parts = PrepareServiceAddress(settings::kStatisticsServiceAddress);
  // Stops the test before `parts` is dereferenced below.
  ASSERT_TRUE(parts);
  // Through a proxy the request line carries the absolute address.
  const std::string line = requests[0].raw.substr(0, requests[0].raw.find("\r\n"));
  // Port 80 is written out in the request line even though it is the default for http.
  EXPECT_EQ(line, "POST http://" + Utf16ToUtf8(parts->host) + ":80" + kPath + " HTTP/1.0");
  EXPECT_NE(requests[0].body.find("<firstname></firstname><lastname></lastname><email>ann@example.com</email>"
                                  "<countryiso2>FR</countryiso2><languageiso6391>fr</languageiso6391>"
                                  "<productid>1</productid><wid>77</wid>"),
            std::string::npos)
      << requests[0].body;
}

// The report against services that hold, trickle, flood or reset: it fails
// within its deadline, and a huge fault leaves the working set where it was.
// (That the window thread answers meanwhile is shown on the real wizard, by
// another process, in finish_hostile_service_test.)
TEST(StatsReport, HostileServicesEndWithinTheDeadline) {
  constexpr DWORD kDeadlineMs = 2000;
  // Thread start, connection close and the scheduler's slack.
  constexpr ULONGLONG kSlackMs = 1500;
  // 16 shifted left by 20 is 16,777,216 bytes, or 16 MiB.
  constexpr SIZE_T kMostGrowthBytes = 16u << 20;
  // Just the deadline is shortened; the other bounds stay those the program uses, so they are
  // tested along with it.
  NetworkBounds bounds = kBuiltInNetworkBounds;
  bounds.report_deadline_ms = kDeadlineMs;
  for (const Hostility hostility : {Hostility::kHoldOpen, Hostility::kTrickleHeaders, Hostility::kTrickleBody,
                                    Hostility::kHugeFault, Hostility::kReset}) {
    SCOPED_TRACE(HostilityName(hostility));
    LoopbackServer server(
        [hostility](const HttpRequest&, HttpConnection& c) { AnswerHostile(hostility, Ok(kEmptyResponse), c); });
    ScopedSystemProxy proxy(server.port());
    // Measured once the server is running, so its start does not count as growth.
    const SIZE_T before = WorkingSetOf(GetCurrentProcess());
    ULONGLONG took = 0;
    // Starts as true, the result that would fail the test, so that a false below can come only
    // from the call.
    bool accepted = true;
    SIZE_T largest = 0;
    {
      // The sampler starts before the clock and stops after the time is taken, so its own start
      // and stop are not counted in `took`.
      WorkingSetWatch sampler(GetCurrentProcess());
      const ULONGLONG start = GetTickCount64();
      accepted = SendInstallationReport(u"Ann", u"", u"US", u"en", u"", bounds);
      took = GetTickCount64() - start;
      largest = sampler.Stop();
    }
    EXPECT_FALSE(accepted);
    // At most 2000 + 1500 = 3500 ms may pass.
    EXPECT_LE(took, kDeadlineMs + kSlackMs);
    EXPECT_LE(largest, before + kMostGrowthBytes) << "working set before " << before << ", largest " << largest;
    // One request did arrive, so the failure comes from the hostile answer and not from a
    // connection that was never made.
    EXPECT_EQ(server.request_count(), 1u);
  }
}

// The transport alone: a fault longer than the answer limit fails without
// being read to its end, and the fault texts kept stay within their limit.
TEST(StatsReport, AnswerLimitStopsALongFault) {
  const std::string text(100000, 'x');
  const std::string fault = kEnvelopeOpen + "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>" +
                            text + "</faultstring></soap:Fault></soap:Body></soap:Envelope>";
  Service service(HttpResponse(500, "Internal Server Error", fault, kXmlType));
  // The text of 100000 characters is longer than the second limit, 65536 bytes, so that answer is
  // cut off. A limit of 0 does not mean that nothing is read: the fault text is kept there as
  // well.
  for (const ULONGLONG limit : {ULONGLONG{0}, ULONGLONG{64 * 1024}}) {
    CServiceInstallation proxy(service.Address(), nullptr);
    proxy.SetAnswerLimit(limit);
    EXPECT_TRUE(FAILED(proxy.SendStatisticUserByProductIdWid(u"Ann", u"", u"", u"US", u"en", 1, u"")));
    EXPECT_EQ(proxy.LastStatus(), 500);
    // The text kept is cut at its own limit, whether or not the answer was read to its end.
    EXPECT_EQ(proxy.Fault().faultstring, std::u16string(kFaultTextKeptChars, u'x')) << limit;
  }
  // An answer of exactly the limit is still read whole.
  const std::string exact = Ok(kEmptyResponse);
  Service fits(exact);
  CServiceInstallation proxy(fits.Address(), nullptr);
  // The limit counts the body without the status line and headers: it is set to the size of the
  // envelope, not of `exact`, and the answer still fits.
  proxy.SetAnswerLimit(kEmptyResponse.size());
  EXPECT_EQ(proxy.SendStatisticUserByProductIdWid(u"Ann", u"", u"", u"US", u"en", 1, u""), S_OK);
  CServiceInstallation shorter(fits.Address(), nullptr);
  // One byte less is too little, so the limit itself is the largest size accepted.
  shorter.SetAnswerLimit(kEmptyResponse.size() - 1);
  EXPECT_TRUE(FAILED(shorter.SendStatisticUserByProductIdWid(u"Ann", u"", u"", u"US", u"en", 1, u"")));
}

}  // namespace
}  // namespace zantu::systest
