// A failure told in the wizard's language, in each of the five: the download
// failures a user meets (the server down, a 404, a body cut short) show the
// installer's own text in the language, or the system's own text as the
// system gives it; a refused package shows its message in the language. Once
// the message is answered, the page's status line says that the work failed
// and how to leave, the buttons stay as they were, and the line fits.
#include <windows.h>
// After windows.h:
#include <wininet.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/download_messages.h"
#include "engine/install_messages.h"
#include "skin_label_fit.h"
#include "skin_session.h"
#include "wizard/failure_status.h"

namespace zantu::systest::skin {
namespace {

constexpr std::size_t kAnnouncedLength = 2 * 262144;
constexpr std::size_t kSentLength = 300000;

std::wstring ToWide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
std::u16string ToU16(const std::wstring& text) { return reinterpret_cast<const char16_t*>(text.c_str()); }

// WinINet's own text for a failed connection, from wininet.dll's message table.
std::wstring CannotConnectText() {
  wchar_t text[1024] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS, LoadLibraryW(L"wininet.dll"),
                 ERROR_INTERNET_CANNOT_CONNECT, 0, text, 1024, nullptr);
  std::wstring trimmed = text;
  while (!trimmed.empty() && (trimmed.back() == L'\n' || trimmed.back() == L'\r')) trimmed.pop_back();
  return trimmed;
}

enum class Failure { kServerDown, kNotFound, kCutShort };

struct FailureCase {
  const WalkLanguage* language;
  Failure failure;
};

std::string NameOf(const FailureCase& c) {
  const char* failure = c.failure == Failure::kServerDown ? "ServerDown"
                        : c.failure == Failure::kNotFound ? "NotFound"
                                                          : "CutShort";
  return wizard::Narrow(c.language->tag) + "_" + failure;
}

// The message the failure shows in the language.
std::wstring ExpectedMessage(const FailureCase& c) {
  const auto language = static_cast<std::int32_t>(c.language->number);
  switch (c.failure) {
    case Failure::kServerDown:
      return CannotConnectText();  // the system's own, in every language
    case Failure::kNotFound:
      return ToWide(HttpStatusErrorText(language, 404, u"Not Found"));
    case Failure::kCutShort:
      return ToWide(TruncatedBodyErrorText(language, kSentLength, kAnnouncedLength));
  }
  return {};
}

std::unique_ptr<LoopbackServer> ServerFor(Failure failure) {
  if (failure == Failure::kServerDown) return nullptr;
  return std::make_unique<LoopbackServer>([failure](const HttpRequest&, HttpConnection& connection) {
    if (failure == Failure::kNotFound) {
      connection.Send("HTTP/1.1 404 Not Found\r\nContent-Length: 17\r\nConnection: close\r\n\r\n<html>gone</html>");
      return;
    }
    connection.Send("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                    std::to_string(kAnnouncedLength) + "\r\nConnection: close\r\n\r\n" + std::string(kSentLength, 'p'));
  });
}

// After the message: the status line of the page says the work failed, in
// the language, naming the Cancel button; Next and Back stay disabled,
// Cancel can be pressed; the line fits its label.
void CheckStatusLine(HWND dialog, const WalkLanguage& language, FailedWork work) {
  const int label = StatusLabelOf(work);
  const std::wstring cancel = ControlText(dialog, IDC_CANCEL_BUTTON);
  EXPECT_EQ(cancel, wizard::CatalogueText(language.number, IDC_CANCEL_BUTTON));
  const std::wstring expected =
      ToWide(FailureStatusText(work, static_cast<std::int32_t>(language.number), ToU16(cancel)));
  EXPECT_TRUE(WaitUntil([&] { return ControlText(dialog, label) == expected; }))
      << "the status line reads \"" << wizard::Narrow(ControlText(dialog, label)) << "\"";
  EXPECT_TRUE(ControlVisible(dialog, label));
  EXPECT_FALSE(ControlEnabled(dialog, IDC_NEXT));
  EXPECT_FALSE(ControlEnabled(dialog, IDC_BACK));
  // Cancel is offered again once the worker has ended.
  EXPECT_TRUE(WaitUntil(
      [&] { return ControlVisible(dialog, IDC_CANCEL_BUTTON) && ControlEnabled(dialog, IDC_CANCEL_BUTTON); }));
  TextMeasure measure;
  if (const std::optional<Misfit> misfit = MisfitOf(GetDlgItem(dialog, label), measure))
    ADD_FAILURE() << Describe(*misfit);
}

// The installer's message box: its text, answered OK.
std::wstring AnswerTheMessage(const WizardRun& run) {
  HWND box = WaitForDialog(run.process().id(), run.caption());
  if (!box) return L"(no message)";
  const std::wstring text = MessageBoxText(box);
  AnswerMessageBox(box, IDOK);
  WaitUntil([&] { return FindProcessDialog(run.process().id(), run.caption()) == nullptr; });
  return text;
}

class DownloadFailureLanguageTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DownloadFailureLanguageTest, TheMessageAndThenTheStatusLineAreInTheLanguage) {
  const FailureCase& c = GetParam();
  const std::unique_ptr<LoopbackServer> server = ServerFor(c.failure);
  const std::string address = server
                                  ? server->BaseUrl() + wizard::kPackageTarget
                                  : "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + wizard::kPackageTarget;
  const std::string name = NameOf(c);
  WizardRun run(L"failure_language_" + std::wstring(name.begin(), name.end()));
  HWND dialog = run.Start(std::wstring(address.begin(), address.end()), {c.language->number});
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 1));
  ChooseLanguage(dialog, *c.language);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 2));

  const std::wstring expected = ExpectedMessage(c);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(AnswerTheMessage(run), expected);
  ASSERT_EQ(wizard::ShownPage(dialog), 2) << "a failed download stays on its page";
  CheckStatusLine(dialog, *c.language, FailedWork::kDownload);
}

std::vector<FailureCase> AllFailureCases() {
  std::vector<FailureCase> cases;
  for (const WalkLanguage* language : kWalkLanguages)
    for (const Failure failure : {Failure::kServerDown, Failure::kNotFound, Failure::kCutShort})
      cases.push_back({language, failure});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFailures, DownloadFailureLanguageTest, ::testing::ValuesIn(AllFailureCases()),
                         [](const auto& info) { return NameOf(info.param); });

// The downloaded package is not signed: the installation page refuses it in
// the language, and its status line then says that the installation failed.
class RefusedPackageLanguageTest : public ::testing::TestWithParam<const WalkLanguage*> {};

TEST_P(RefusedPackageLanguageTest, TheMessageAndThenTheStatusLineAreInTheLanguage) {
  const WalkLanguage& language = *GetParam();
  PackageServer server(std::string(4096, 'p'));
  WizardRun run(L"refused_language_" + std::wstring(language.tag));
  HWND dialog = run.Start(server, {language.number});
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 1));
  ChooseLanguage(dialog, language);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 3));
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 4));

  EXPECT_EQ(AnswerTheMessage(run),
            ToWide(InstallMessageText(InstallMessage::kPackageRefused, static_cast<std::int32_t>(language.number))));
  ASSERT_EQ(wizard::ShownPage(dialog), 4);
  CheckStatusLine(dialog, language, FailedWork::kInstallation);
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusedPackageLanguageTest, ::testing::ValuesIn(kWalkLanguages),
                         [](const auto& info) { return wizard::Narrow(info.param->tag); });

}  // namespace
}  // namespace zantu::systest::skin
