// The installation report of the unchanged installer under Wine: the system
// proxy sends the built-in StatisticsServiceAddress to the loopback service,
// which records the exact request (the contact page's texts, the stamped
// COUNTRY_ISO2 and WID, the chosen language) and gives one of the answers a
// real service or network might give. Whatever the answer, the wizard
// finishes the same way. Skip and a confirmed system close on the contact
// page finish without a report.
#include "config/build_settings.h"
#include "finish_session.h"
#include "platform/utf16.h"

namespace zantu::systest::finish {
namespace {

constexpr char kEnvelopeStart[] =
    "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\">";
static_assert(sizeof kEnvelopeStart - 1 == 227);
constexpr char kXmlType[] = "text/xml; charset=utf-8";
constexpr char kEntityPath[] = "/entity.xml";
constexpr char kEntityPlaceholder[] = "@ENTITY@";
const std::vector<std::wstring> kStamp = {L"COUNTRY_ISO2=FR", L"WID=4711"};

std::string ServiceNamespace() { return Utf16ToUtf8(settings::kServiceNamespace); }

// The request body for the texts as they must appear escaped.
std::string ExpectedBody(const std::string& firstname, const std::string& email, const std::string& language) {
  return kEnvelopeStart + std::string("<soap:Body><SendStatisticUserByProductIdWid xmlns=\"") + ServiceNamespace() +
         "\"><firstname>" + firstname + "</firstname><lastname></lastname><email>" + email +
         "</email><countryiso2>FR</countryiso2><languageiso6391>" + language +
         "</languageiso6391><productid>1</productid><wid>4711</wid></SendStatisticUserByProductIdWid></soap:Body>"
         "</soap:Envelope>";
}

// The request line through the proxy: the absolute built-in address (WinINet
// may name the default port).
bool IsReportRequestLine(const std::string& line) {
  const std::string address = Utf16ToUtf8(settings::kStatisticsServiceAddress);
  const std::size_t path = address.find('/', std::string_view("http://").size());
  const std::string with_port = address.substr(0, path) + ":80" + address.substr(path);
  return line == "POST " + address + " HTTP/1.0" || line == "POST " + with_port + " HTTP/1.0";
}

std::size_t Count(const std::string& text, const std::string& piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

void ExpectExactReport(const HttpRequest& request, const std::string& body) {
  const std::size_t line_end = request.raw.find("\r\n");
  const std::size_t head_end = request.raw.find("\r\n\r\n");
  ASSERT_NE(head_end, std::string::npos);
  EXPECT_TRUE(IsReportRequestLine(request.raw.substr(0, line_end))) << request.raw.substr(0, line_end);
  const std::string extra = "\r\nSOAPAction: \"" + ServiceNamespace() + "SendStatisticUserByProductIdWid\"\r\n" +
                            "Content-Type: " + kXmlType + "\r\n";
  const std::string head = request.raw.substr(0, head_end + 2);
  EXPECT_NE(head.find(extra), std::string::npos) << head;
  EXPECT_EQ(Count(head, "\r\nSOAPAction:"), 1u) << head;
  EXPECT_EQ(Count(head, "\r\nContent-Type:"), 1u) << head;
  EXPECT_EQ(request.Header("User-Agent"), "VCSoapClient");
  EXPECT_EQ(request.Header("Accept"), "text/*");
  EXPECT_EQ(request.Header("Content-Length"), std::to_string(body.size()));
  EXPECT_EQ(request.raw.size(), head_end + 4 + body.size()) << "bytes after the body";
  EXPECT_EQ(request.body, body);
}

std::string Envelope(const std::string& body_content) {
  return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>" + body_content +
         "</soap:Body></soap:Envelope>";
}
std::string Ok(const std::string& body) { return HttpResponse(200, "OK", body, kXmlType); }

struct AnswerCase {
  const char* name;
  std::string answer;  // the service's whole answer; kEntityPlaceholder stands for the entity's address
  bool no_server;      // the proxy moved to a port nobody listens on before Finish
  int language_button;
  DWORD language;
  const char* language_code;
  std::wstring name_typed;
  std::wstring email_typed;
  std::string firstname_sent;
  std::string email_sent;
};

const std::string kResponseElement = "<SendStatisticUserByProductIdWidResponse xmlns=\"" + ServiceNamespace() + "\"";

const AnswerCase kAnswerCases[] = {
    {"EmptyResponseElement", Ok(Envelope(kResponseElement + "/>")), false, IDC_LANG_FRENCH, 2, "fr",
     L" Zo\u00eb O'Brien & <\"Co\"> \U0001F600 ", L"zoe@example.com",
     " Zo&#x00EB; O'Brien &amp; &lt;\"Co\"&gt; &#x01F600; ", "zoe@example.com"},
    {"ResponseWithAChild",
     Ok(Envelope(kResponseElement + "><Result>1</Result></SendStatisticUserByProductIdWidResponse>")), false,
     IDC_LANG_ITALIAN, 5, "it", L"", L"ann@example.com", "", "ann@example.com"},
    {"NotFoundWithHtml", HttpResponse(404, "Not Found", "<html><body><h1>Not Found</h1></body></html>", "text/html"),
     false, IDC_LANG_ENGLISH, 1, "en", L"Ann", L"", "Ann", ""},
    {"ServerFault",
     HttpResponse(500, "Internal Server Error",
                  Envelope("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>Server was unable to process "
                           "request.</faultstring></soap:Fault>"),
                  kXmlType),
     false, IDC_LANG_ENGLISH, 1, "en", L"Ann", L"ann@example.com", "Ann", "ann@example.com"},
    {"NotWellFormed", Ok(Envelope(kResponseElement + ">")), false, IDC_LANG_FRENCH, 2, "fr", L"Ann", L"", "Ann", ""},
    // Expanded, the entity would turn this into an accepted answer; it must
    // never be fetched.
    {"DocumentTypeWithAnExternalEntity",
     Ok(std::string("<!DOCTYPE soap:Envelope [<!ENTITY r SYSTEM \"") + kEntityPlaceholder + "\">]>" + Envelope("&r;")),
     false, IDC_LANG_ENGLISH, 1, "en", L"Ann", L"", "Ann", ""},
    {"NoServer", "", true, IDC_LANG_ITALIAN, 5, "it", L"Ann", L"ann@example.com", "Ann", "ann@example.com"},
};

class FinishReportTest : public FinishTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FinishReportTest, ReportOnTheWireAndTheSameFinishWhateverTheAnswer) {
  const AnswerCase& c = GetParam();
  std::string answer = c.answer;
  if (const std::size_t at = answer.find(kEntityPlaceholder); at != std::string::npos)
    answer.replace(at, std::string_view(kEntityPlaceholder).size(), server_.BaseUrl() + kEntityPath);
  server_.SetServiceAnswer(answer);
  HWND dialog = StartToContactPage(kDemoPackage, c.language_button, kStamp);
  ASSERT_NE(dialog, nullptr);
  TypeContact(dialog, c.name_typed, c.email_typed);
  // The download is done; the report's InternetOpen reads the moved setting.
  if (c.no_server) proxy_->PointAt(UnusedLoopbackPort());
  Finish(dialog);

  EXPECT_EQ(WaitForOutcome(), Expected(c.language, std::string(kDefaultThankYou) + "?lang=" + c.language_code));
  const auto reports = server_.ReportRequests();
  if (c.no_server) {
    EXPECT_TRUE(reports.empty());
  } else {
    ASSERT_EQ(reports.size(), 1u);
    ExpectExactReport(reports[0], ExpectedBody(c.firstname_sent, c.email_sent, c.language_code));
  }
  EXPECT_TRUE(server_.RequestsFor(kEntityPath).empty()) << "the external entity was fetched";
}

INSTANTIATE_TEST_SUITE_P(Answers, FinishReportTest, ::testing::ValuesIn(kAnswerCases),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// The ways off the contact page that finish without a report, with both
// contact fields filled.
class FinishWithoutReportTest : public FinishTest {
 protected:
  void SetUp() override {
    FinishTest::SetUp();
    if (HasFatalFailure()) return;
    server_.SetServiceAnswer(Ok(Envelope(kResponseElement + "/>")));
  }
  void ExpectFinishedWithoutReport() {
    EXPECT_EQ(WaitForOutcome(), Expected(1, std::string(kDefaultThankYou) + "?lang=en"));
    EXPECT_EQ(ReadDword(HKEY_CURRENT_USER, kProductKey, L"MainDlgMode").value_or(0), 6u) << "not the cancel path";
    EXPECT_TRUE(server_.ReportRequests().empty());
  }
};

TEST_F(FinishWithoutReportTest, Skip) {
  HWND dialog = StartToContactPage(kDemoPackage, IDC_LANG_ENGLISH, kStamp);
  ASSERT_NE(dialog, nullptr);
  TypeContact(dialog, L"Ann", L"ann@example.com");
  ClickControl(dialog, IDC_CANCEL_BUTTON);  // "Skip"
  ExpectFinishedWithoutReport();
}

TEST_F(FinishWithoutReportTest, ConfirmedSystemClose) {
  HWND dialog = StartToContactPage(kDemoPackage, IDC_LANG_ENGLISH, kStamp);
  ASSERT_NE(dialog, nullptr);
  TypeContact(dialog, L"Ann", L"ann@example.com");
  PostSystemClose(dialog);
  HWND box = WaitForDialog(wizard_.id(), L"Close Window");
  ASSERT_NE(box, nullptr);
  AnswerMessageBox(box, IDYES);
  ExpectFinishedWithoutReport();
}

}  // namespace
}  // namespace zantu::systest::finish
