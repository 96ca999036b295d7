// The elevated finish against data that others can change while the wizard
// runs: values of the product's settings key rewritten by another program of
// the user, the running copy renamed and replaced in its download folder, and
// a signed copy whose certificate table a distributor grew to hide a block of
// its own. The attacker is a program of its own (same_user_attacker.exe). The
// finish must open and start only what the run decided itself and what the
// signature covers; programs are planted where each attack would lead, and
// none may run (FinishTest checks the marker after every test).
#include "finish_session.h"
// After the session:
#include "engine/package_check_win.h"
#include "platform/win/wide_win.h"

namespace zantu::systest::finish {
namespace {

constexpr wchar_t kEscapingPath[] = L"www.\\&lang=\\..\\..\\..\\..\\..\\..\\..\\users\\Public\\evil2.exe";

std::wstring Attacker() { return FixturePath(L"same_user_attacker.exe"); }

// A value the attacker keeps writing, from the contact page until the wizard
// has ended: it writes its own again the moment anyone else writes the key,
// so it wins every race against the finish's own writes.
struct ChangedValuesCase {
  const char* name;
  std::vector<std::wstring> stamped;  // besides DOWNLOAD_LINK
  std::wstring thank_you;             // written to THANKYOU_LINK
  std::wstring install_folder;        // written to installfolder ("<NUL>" for a NUL)
  std::string opened;
};

class ChangedValuesTest : public FinishTest, public ::testing::WithParamInterface<ChangedValuesCase> {};

TEST_P(ChangedValuesTest, TheFinishOpensAndStartsOnlyWhatTheRunDecided) {
  const ChangedValuesCase& c = GetParam();
  HWND dialog = StartToContactPage(kDemoPackage, IDC_LANG_ENGLISH, c.stamped);
  ASSERT_NE(dialog, nullptr);
  ChildProcess thank_you =
      ChildProcess::Start(Attacker(), L"keep-setting-value THANKYOU_LINK " + QuotedArgument(c.thank_you));
  ChildProcess folder =
      ChildProcess::Start(Attacker(), L"keep-setting-value installfolder " + QuotedArgument(c.install_folder));
  ASSERT_TRUE(thank_you.started() && folder.started());
  ASSERT_TRUE(WaitUntil([&] { return ReadString(HKEY_CURRENT_USER, kProductKey, L"THANKYOU_LINK") == c.thank_you; }))
      << "the attacker wrote nothing";

  Finish(dialog);
  const FinishOutcome outcome = WaitForOutcome();
  thank_you.Kill();
  folder.Kill();
  EXPECT_EQ(outcome.opened, std::vector<std::string>{c.opened});
  EXPECT_EQ(outcome.product_command_line, L"\"" + ProductExecutable() + L"\"") << "not started from its own folder";
  EXPECT_TRUE(outcome.product_topmost);
  EXPECT_EQ(outcome.planted, "");
}

INSTANTIATE_TEST_SUITE_P(SameUserProgram, ChangedValuesTest,
                         ::testing::Values(ChangedValuesCase{"TheBlocksLinkAndAnotherFolder",
                                                             {L"THANKYOU_LINK=http://thanks.example/own"},
                                                             kEscapingPath,
                                                             kPlantedProductFolder,
                                                             "http://thanks.example/own?lang=en"},
                                           ChangedValuesCase{"NoLinkInTheBlockAndARelativeFolder",
                                                             {},
                                                             L"www.evil.exe&lang=.exe",
                                                             L"..\\evilprod",
                                                             std::string(kDefaultThankYou) + "?lang=en"},
                                           ChangedValuesCase{"NoLinkInTheBlockAndAFolderCutByANul",
                                                             {},
                                                             L"http://evil.example/",
                                                             std::wstring(kPlantedProductFolder) + L"<NUL>\\ignored",
                                                             std::string(kDefaultThankYou) + "?lang=en"}),
                         [](const ::testing::TestParamInfo<ChangedValuesCase>& info) {
                           return std::string(info.param.name);
                         });

// The copy in the download folder is moved aside while it runs and another
// copy, with a block of its own, put under its name: the finish applies and
// opens what the running copy's own block held when it started.
class RunningCopyTest : public FinishTest {};

TEST_F(RunningCopyTest, RenamedAndReplacedBeforeFinishTheOriginalBlockIsUsed) {
  const std::wstring copy = StampCopy(
      kPackageWithoutProduct,
      {L"THANKYOU_LINK=http://thanks.example/real", L"SUPPORT_LINK=http://support.example/real"}, L"ZantuSetup");
  ASSERT_FALSE(copy.empty());
  const std::wstring replacement =
      StampedCopy(scratch_, L"replacement",
                  {L"DOWNLOAD_LINK=" + server_.PackageAddress(), std::wstring(L"THANKYOU_LINK=") + kEscapingPath,
                   L"SUPPORT_LINK=http://support.example/replaced"});
  ASSERT_FALSE(replacement.empty());
  HWND dialog = StartCopy(copy);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(InstallToOptionsPage(dialog, IDC_LANG_ENGLISH));
  ASSERT_TRUE(ToContactPage(dialog));
  ASSERT_EQ(RunToEnd(Attacker(), L"rename-and-replace " + QuotedArgument(copy) + L" " + QuotedArgument(replacement)), 0)
      << "the running copy could not be moved aside and replaced";

  Finish(dialog);
  const FinishOutcome outcome = WaitForOutcome();
  EXPECT_EQ(outcome.opened, std::vector<std::string>{"http://thanks.example/real?lang=en"});
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"SUPPORT_LINK").value_or(L"(none)"),
            L"http://support.example/real");
  EXPECT_EQ(outcome.planted, "");
}

// attack-signed-grown.exe (tests/fixtures/make_signed_stamp.sh): a signed copy
// whose certificate table was grown to hold a second block, with another
// download address, thank-you text and links. It still verifies as signed by
// the trusted publisher; the installer uses only the block its signature
// covers.
class SignedCopyTest : public FinishTest {};

TEST_F(SignedCopyTest, ABlockHiddenInTheCertificateTableIsIgnored) {
  const std::wstring grown = BuildDir() + L"\\fixtures-gen\\attack-signed-grown.exe";
  ASSERT_TRUE(FileExists(grown)) << "made by tests/fixtures/make_signed_stamp.sh";
  {
    WinPackages packages;
    const auto held = packages.Hold(FromWide(grown.c_str()));
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->VerifySignature(u"ZANTU PC Utilities")) << "the grown copy is not taken for signed";
  }
  const std::wstring copy = downloads_ + L"\\ZantuSetup.exe";
  ASSERT_TRUE(CopyFileW(grown.c_str(), copy.c_str(), FALSE));
  ASSERT_TRUE(ServePackage(kPackageWithoutProduct));  // for any host: the proxy brings every address here
  HWND dialog = StartCopy(copy);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(InstallToOptionsPage(dialog, IDC_LANG_ENGLISH));
  ASSERT_TRUE(ToContactPage(dialog));
  Finish(dialog);
  const FinishOutcome outcome = WaitForOutcome();

  EXPECT_EQ(outcome.opened, std::vector<std::string>{"http://thanks.example/signed?lang=en"});
  const std::vector<HttpRequest> downloads = server_.RequestsFor(kPackageTarget);
  ASSERT_FALSE(downloads.empty());
  // Through the proxy the target is absolute ("http://signed.example:80/...").
  for (const HttpRequest& request : downloads)
    EXPECT_EQ(request.target.rfind("http://signed.example", 0), 0u) << "downloaded from " << request.target;
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"SUPPORT_LINK").value_or(L"(none)"),
            L"http://support.example/signed");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"JOIN_LINK").value_or(L"(none)"),
            L"http://join.example/signed");
  EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kLinksKey), 1u);
  EXPECT_EQ(outcome.planted, "");
}

}  // namespace
}  // namespace zantu::systest::finish
