// The finish under Wine after a real installation: the desktop link and the
// start-up entry as the option boxes leave them, the stored settings, the
// thank-you address handed to the shell, and the installed product started
// and brought to the top (or nothing started when the package installed no
// product). With the contact fields left empty no report is sent.
#include "finish_session.h"

namespace zantu::systest::finish {
namespace {

// The wait after starting the product.
constexpr ULONGLONG kProductStartWaitMs = 3000;

std::optional<std::wstring> RunOnce() { return ReadString(HKEY_CURRENT_USER, kRunOnceKey, kRunOnceValue); }
std::optional<DWORD> Baloon() { return ReadDword(HKEY_CURRENT_USER, kProductKey, L"Baloon"); }

void DeleteProductValue(const wchar_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kProductKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueW(key, name);
  RegCloseKey(key);
}

// A click on an option box applies it at once; the state that was applied
// is waited for.
class FinishOptionsTest : public FinishTest {};

TEST_F(FinishOptionsTest, OptionsCheckedAtTheEndInFrench) {
  HWND dialog = StartWizard(kDemoPackage);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(InstallToOptionsPage(dialog, IDC_LANG_FRENCH));
  const std::wstring link = CommonDesktopLink();
  EXPECT_FALSE(FileExists(link)) << "made before the box was clicked";

  // Cleared with no link there: nothing to delete, no error.
  PressButton(dialog, IDC_OPTION_SHORTCUT);
  ASSERT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_OPTION_SHORTCUT); }));
  PressButton(dialog, IDC_OPTION_SHORTCUT);
  ASSERT_TRUE(WaitUntil([&] { return FileExists(link); })) << "no link after checking the box";
  EXPECT_EQ(LinkTarget(link), ProductExecutable());
  PressButton(dialog, IDC_OPTION_SHORTCUT);
  ASSERT_TRUE(WaitUntil([&] { return !FileExists(link); })) << "the link stayed after clearing the box";
  PressButton(dialog, IDC_OPTION_SHORTCUT);
  ASSERT_TRUE(WaitUntil([&] { return FileExists(link); }));

  PressButton(dialog, IDC_OPTION_MONITORING);
  ASSERT_TRUE(WaitUntil([&] { return Baloon() == 0u; })) << "Baloon " << Baloon().value_or(99);
  EXPECT_FALSE(RunOnce().has_value());
  PressButton(dialog, IDC_OPTION_MONITORING);
  ASSERT_TRUE(WaitUntil([&] { return Baloon() == 1u; }));
  EXPECT_EQ(RunOnce().value_or(L"(none)"), L"\"" + ProductExecutable() + L"\" -h");

  ASSERT_TRUE(ToContactPage(dialog));
  // The finish stores both again, and starts the product from the folder it
  // stored.
  DeleteProductValue(L"installfolder");
  DeleteProductValue(L"Language");
  Finish(dialog);
  EXPECT_EQ(WaitForOutcome(), Expected(2, std::string(kDefaultThankYou) + "?lang=fr"));
  EXPECT_GE(FinishMilliseconds(), kProductStartWaitMs) << "no wait for the product's window";
  EXPECT_TRUE(server_.ReportRequests().empty()) << "a report with empty contact fields";
}

// Both boxes cleared: a link and a start-up entry left by an earlier run are
// removed, "Baloon" is 0; the stamped thank-you link, applied again at the
// finish over a changed value, has a query part and gets "&lang=".
TEST_F(FinishOptionsTest, OptionsClearedAtTheEndAndAThankYouLinkWithAQuery) {
  const std::wstring link = CommonDesktopLink();
  ASSERT_TRUE(WriteFileBytes(link, "left by an earlier run"));
  ASSERT_TRUE(WriteString(HKEY_CURRENT_USER, kRunOnceKey, kRunOnceValue, L"left by an earlier run"));
  HWND dialog = StartWizard(kDemoPackage, {L"THANKYOU_LINK=http://thanks.example/done.aspx?from=setup"});
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(InstallToOptionsPage(dialog, IDC_LANG_ENGLISH));

  PressButton(dialog, IDC_OPTION_SHORTCUT);
  ASSERT_TRUE(WaitUntil([&] { return !FileExists(link); })) << "the earlier link stayed";
  PressButton(dialog, IDC_OPTION_MONITORING);
  ASSERT_TRUE(WaitUntil([&] { return Baloon() == 0u; }));
  EXPECT_FALSE(RunOnce().has_value());

  ASSERT_TRUE(ToContactPage(dialog));
  ASSERT_TRUE(WriteString(HKEY_CURRENT_USER, kProductKey, L"THANKYOU_LINK", L"http://changed.example/"));
  Finish(dialog);
  FinishOutcome expected = Expected(1, "http://thanks.example/done.aspx?from=setup&lang=en");
  expected.link_target.clear();
  expected.run_once.reset();
  expected.baloon = 0;
  EXPECT_EQ(WaitForOutcome(), expected);
  EXPECT_TRUE(server_.ReportRequests().empty());
}

// The stamped thank-you text decides the address; the package installs no
// "ZANTU PC Cleaner.exe", so nothing is started and there is no pause. A text
// that is not a link, or that is no web address once "http://" is put before
// a "www." one, gives the built-in address: the shell would take it for a path
// (every finish test plants programs where such paths lead, and none may run).
struct ThankYouCase {
  const char* name;
  std::wstring stamped;  // the THANKYOU_LINK stamped into the copy
  int language_button;
  DWORD language;
  std::string opened;
};

class FinishThankYouTest : public FinishTest, public ::testing::WithParamInterface<ThankYouCase> {};

TEST_P(FinishThankYouTest, AddressOpenedAndNothingStartedWithoutTheProduct) {
  const ThankYouCase& c = GetParam();
  HWND dialog = StartToContactPage(kPackageWithoutProduct, c.language_button, {L"THANKYOU_LINK=" + c.stamped});
  ASSERT_NE(dialog, nullptr);
  ASSERT_FALSE(FileExists(ProductExecutable()));
  Finish(dialog);
  FinishOutcome expected = Expected(c.language, c.opened);
  expected.product_command_line.clear();
  expected.product_window_stored = false;
  expected.product_topmost = false;
  EXPECT_EQ(WaitForOutcome(), expected);
  EXPECT_EQ(StandInWindow(), nullptr);
  EXPECT_FALSE(ReadDword(HKEY_CURRENT_USER, kProductKey, L"hwnd").has_value());
  // The 3,000 ms wait belongs to the product's start only.
  EXPECT_LT(FinishMilliseconds(), kProductStartWaitMs) << "a pause without a product to start";
  EXPECT_TRUE(server_.ReportRequests().empty());
}

const std::string kDefaultEnglish = std::string(kDefaultThankYou) + "?lang=en";

INSTANTIATE_TEST_SUITE_P(
    StampedLinks, FinishThankYouTest,
    ::testing::Values(
        ThankYouCase{"Http", L"http://thanks.example/done", IDC_LANG_ENGLISH, 1, "http://thanks.example/done?lang=en"},
        ThankYouCase{"Https", L"https://thanks.example/done?from=setup", IDC_LANG_FRENCH, 2,
                     "https://thanks.example/done?from=setup&lang=fr"},
        ThankYouCase{"WwwGetsHttp", L"www.thanks.example/done", IDC_LANG_ENGLISH, 1,
                     "http://www.thanks.example/done?lang=en"},
        ThankYouCase{"Ftp", L"ftp://files.example/thanks.txt", IDC_LANG_ENGLISH, 1,
                     "ftp://files.example/thanks.txt?lang=en"},
        ThankYouCase{"WwwThenAPathOutOfTheStartFolder",
                     L"www.\\&lang=\\..\\..\\..\\..\\..\\..\\..\\users\\Public\\evil2.exe", IDC_LANG_ENGLISH, 1,
                     kDefaultEnglish},
        ThankYouCase{"WwwNamingAProgramInTheStartFolder", L"www.evil.exe&lang=.exe", IDC_LANG_ENGLISH, 1,
                     kDefaultEnglish},
        ThankYouCase{"BarePathIsNoLink", L"C:\\users\\Public\\evil2.exe", IDC_LANG_ENGLISH, 1, kDefaultEnglish},
        ThankYouCase{"FileIsNoLink", L"file:///C:/users/Public/evil2.exe", IDC_LANG_ENGLISH, 1, kDefaultEnglish},
        ThankYouCase{"UncPathIsNoLink", L"\\\\server\\share\\evil2.exe", IDC_LANG_ENGLISH, 1, kDefaultEnglish},
        ThankYouCase{"TwoHundredThousandCharacters", L"http://thanks.example/" + std::wstring(200000, L'a'),
                     IDC_LANG_ENGLISH, 1, kDefaultEnglish},
        ThankYouCase{"AlreadyHasLang", L"http://thanks.example/done.aspx?lang=de", IDC_LANG_ITALIAN, 5,
                     "http://thanks.example/done.aspx?lang=de"},
        ThankYouCase{"LangAnywhereInTheQuery", L"http://thanks.example/done.aspx?x=1&xlang=2", IDC_LANG_ENGLISH, 1,
                     "http://thanks.example/done.aspx?x=1&xlang=2"},
        ThankYouCase{"SchemeInCapitalsIsNoLink", L"HTTP://THANKS.EXAMPLE/", IDC_LANG_ITALIAN, 5,
                     std::string(kDefaultThankYou) + "?lang=it"},
        ThankYouCase{"SchemeAloneIsNoLink", L"ftp://", IDC_LANG_FRENCH, 2, std::string(kDefaultThankYou) + "?lang=fr"}),
    [](const ::testing::TestParamInfo<ThankYouCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantu::systest::finish
