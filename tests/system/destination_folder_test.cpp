// The destination folder on page 3 against texts a path cannot hold: another
// program puts them into the folder edit (same_user_attacker.exe), as a user
// cannot. A refused text gets one message in the wizard's language and the
// wizard stays on page 3 with nothing started; an accepted one is made
// absolute and canonical before the installer is started, and the edit, the
// installer's command line, "installfolder", the start-up entry and the
// desktop link all get that same text. The package is the command recorder
// with an "MSI" resource, which records the command line it was given.
#include "finish_session.h"
// After the session:
#include "platform/win/wide_win.h"
#include "wizard/folder_messages.h"

namespace zantu::systest::finish {
namespace {

constexpr wchar_t kRecordingPackage[] = L"wrapper-signed.exe";
constexpr wchar_t kInjected[] = L"C:\\users\\Public\\injected";

class DestinationFolderTest : public FinishTest {
 protected:
  // A copy with the recording package, led by the language button to page 3;
  // null (with a failure) when it does not get there.
  HWND StartOnPage3(int language_button) {
    copy_ = StampCopy(kRecordingPackage);
    HWND dialog = copy_.empty() ? nullptr : StartCopy(copy_);
    if (!dialog) return nullptr;
    ClickControl(dialog, language_button);
    if (WaitForPage(dialog, 3)) return dialog;
    ADD_FAILURE() << "no licence page; shown " << ShownPage(dialog);
    return nullptr;
  }
  // Puts the text into the folder edit as another program would, then Next.
  void TypeAndGoOn(HWND dialog, const std::wstring& text) {
    ASSERT_EQ(RunToEnd(FixturePath(L"same_user_attacker.exe"), L"set-folder-text " + QuotedArgument(text)), 0);
    ASSERT_EQ(ControlText(dialog, IDC_FOLDER), text);
    ClickControl(dialog, IDC_NEXT);
  }
  // The command line the package was started with (the recorder's first line).
  std::string InstallerCommandLine() const {
    const std::string log = ReadFileBytes(log_);
    return log.substr(0, log.find('\n'));
  }
  std::string ExpectedCommandLine(const std::wstring& folder) const {
    const std::vector<std::wstring> packages = packages_.Added();
    if (packages.size() != 1) return "(" + std::to_string(packages.size()) + " package files)";
    return "\"" + Narrow(packages.front()) + "\" /quiet INSTALLDIR=\"" + Narrow(folder) + "\"";
  }
  // The caption of the copy's message boxes.
  std::wstring Caption() const { return BaseName(copy_); }

  std::wstring copy_;
};

TEST_F(DestinationFolderTest, TextsAPathCannotHoldAreRefusedOnPage3) {
  HWND dialog = StartOnPage3(IDC_LANG_FRENCH);
  ASSERT_NE(dialog, nullptr);
  const std::wstring refused[] = {
      folder_ + L"\\typed\" INSTALLDIR=\"" + kInjected,
      folder_ + L"\\a|b",
      folder_ + L"\\a<b",
      L"ZANTU PC Cleaner",
      L"..\\evilprod",
      L"C:ZANTU",
      folder_ + L"\\CON",
      L"C:\\users\\Public\\nul.txt",
  };
  for (const std::wstring& text : refused) {
    SCOPED_TRACE(Narrow(text));
    TypeAndGoOn(dialog, text);
    HWND box = WaitForDialog(wizard_.id(), Caption());
    ASSERT_NE(box, nullptr) << "no message; shown page " << ShownPage(dialog);
    EXPECT_EQ(MessageBoxText(box), Wide(RefusedFolderText(2)));
    AnswerMessageBox(box, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return FindProcessDialog(wizard_.id(), Caption()) == nullptr; }));
    EXPECT_TRUE(WaitForPage(dialog, 3)) << "shown page " << ShownPage(dialog);
    EXPECT_EQ(ControlText(dialog, IDC_FOLDER), text) << "the refused text was changed";
  }
  EXPECT_EQ(InstallerCommandLine(), "") << "the installer was started";
  EXPECT_FALSE(FileExists(kInjected));
}

struct AcceptedCase {
  const char* name;
  std::wstring typed;      // after the test's scratch folder, unless a network folder
  std::wstring canonical;  // the same
  bool finish;             // Skip on the contact page; otherwise the close box on page 5
};

class AcceptedFolderTest : public DestinationFolderTest, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedFolderTest, MadeCanonicalAndTheSameEverywhere) {
  const AcceptedCase& c = GetParam();
  const auto in_scratch = [&](const std::wstring& text) {
    return text.rfind(L"\\\\", 0) == 0 ? text : scratch_ + text;  // a network folder stays as it is
  };
  const std::wstring typed = in_scratch(c.typed);
  const std::wstring canonical = in_scratch(c.canonical);
  HWND dialog = StartOnPage3(IDC_LANG_ENGLISH);
  ASSERT_NE(dialog, nullptr);
  TypeAndGoOn(dialog, typed);
  ASSERT_TRUE(WaitForPage(dialog, 5, kInstallTimeoutMs)) << "shown page " << ShownPage(dialog);
  EXPECT_EQ(ControlText(dialog, IDC_FOLDER), canonical);
  EXPECT_EQ(InstallerCommandLine(), ExpectedCommandLine(canonical));
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"installfolder").value_or(L"(none)"), canonical);
  if (!c.finish) {
    ClickControl(dialog, IDC_CLOSE_BOX);
    HWND box = WaitForDialog(wizard_.id(), Caption());
    ASSERT_NE(box, nullptr);
    AnswerMessageBox(box, IDYES);
    EXPECT_TRUE(wizard_.WaitForExit(kDefaultTimeoutMs));
    return;
  }
  ASSERT_TRUE(ToContactPage(dialog));
  ClickControl(dialog, IDC_CANCEL_BUTTON);  // Skip
  const FinishOutcome outcome = WaitForOutcome();
  const std::wstring executable = canonical + L"\\ZANTU PC Cleaner.exe";
  EXPECT_EQ(outcome.install_folder.value_or(L"(none)"), canonical);
  EXPECT_EQ(outcome.run_once.value_or(L"(none)"), L"\"" + executable + L"\" -h");
  EXPECT_EQ(outcome.link_target, executable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AcceptedFolderTest,
    ::testing::Values(AcceptedCase{"DotDotPartsAndATrailingSeparator",
                                   L"\\x\\..\\Program Files With Blanks\\.\\ZANTU PC Cleaner\\",
                                   L"\\Program Files With Blanks\\ZANTU PC Cleaner", true},
                      AcceptedCase{"ForwardSlashes", L"/Program Files With Blanks/ZANTU PC Cleaner",
                                   L"\\Program Files With Blanks\\ZANTU PC Cleaner", true},
                      AcceptedCase{"NetworkFolder", L"\\\\server\\share\\ZANTU PC Cleaner",
                                   L"\\\\server\\share\\ZANTU PC Cleaner", false}),
    [](const ::testing::TestParamInfo<AcceptedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantu::systest::finish
