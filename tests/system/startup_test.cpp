// The real installer under Wine: build mode, the distribution block of a
// stamped copy, and the start of wizard mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/distribution_block.h"
#include "support/dialog_driver.h"
#include "support/installer_state.h"
#include "support/installer_test.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/wait.h"

namespace zantu::systest {
namespace {

// Returned as a string so that the block can be compared with, appended to or searched for in what
// ReadFileBytes returns.
std::string BlockBytes(const std::vector<std::u16string>& entries) {
  const auto block = EncodeDistributionBlock(entries);
  return std::string(block.begin(), block.end());
}

constexpr wchar_t kMissingRightsCaption[] = L"ZANTU PC Cleaner Setup";
// Compared character for character with the text of the box, so the spelling here has to follow
// the message the program shows.
constexpr wchar_t kMissingRightsText[] = L"You must have administrator rigths to start Setup of ZANTU PC Cleaner";
constexpr DWORD kExitTimeoutMs = 20000;

// True when the process has a top-level window, shown or hidden, that carries
// the wizard's title.
bool HasWizardWindow(DWORD process_id) {
  // Hidden windows count too, so a wizard that was created but not yet shown is still found.
  for (HWND window : ProcessWindows(process_id))
    if (ControlText(window) == kWizardTitle) return true;
  return false;
}

// What WatchUntilExit saw. The code means something only when `ended` is true; after a timeout the
// process was still running at the last look.
struct WatchedExit {
  bool ended = false;
  DWORD code = 0;
  bool saw_wizard = false;
  bool saw_visible_window = false;
};

// Waits, for at most `timeout_ms`, for the process to end, looking for the
// wizard and for any visible window of the process meanwhile.
WatchedExit WatchUntilExit(const ChildProcess& child, DWORD timeout_ms) {
  WatchedExit seen;
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  // The wait comes first, so even a timeout of 0 asks once whether the process has ended. The
  // windows are sampled between waits, and the flags are joined with |=, so one sighting stays
  // recorded after the window is gone.
  while (!(seen.ended = child.WaitForExit(10, &seen.code)) && GetTickCount64() < deadline) {
    seen.saw_wizard |= HasWizardWindow(child.id());
    for (HWND window : ProcessWindows(child.id())) seen.saw_visible_window |= IsWindowVisible(window) != FALSE;
  }
  return seen;
}

std::vector<std::wstring> ButtonTexts(HWND box) {
  std::vector<std::wstring> texts;
  // Walks the direct children in Z order, which is also the order of the texts returned. Buttons
  // nested deeper or hidden are left out.
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t class_name[32] = {};
    GetClassNameW(child, class_name, 32);
    // Window class names ignore letter case, hence the comparison without it.
    if (lstrcmpiW(class_name, L"Button") == 0 && IsWindowVisible(child)) texts.push_back(ControlText(child));
  }
  return texts;
}

class StartupTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    original_ = ReadFileBytes(InstallerPath());
    // A fatal failure here keeps the test body from running, so no test compares a stamped copy
    // with an installer that could not be read.
    ASSERT_FALSE(original_.empty());
  }
  // The source is a parameter because an already stamped copy can do the stamping as well. The
  // tests expect 0 from it.
  long Stamp(const std::wstring& source, const std::wstring& arguments) { return RunToEnd(source, arguments); }

  std::string original_;
};

TEST_F(StartupTest, BuildModeInAnyLetterCaseStampsACopy) {
  for (const wchar_t* word : {L"-build", L"-BUILD", L"-Build"}) {
    const std::wstring out = scratch_ + L"\\" + word + L".exe";
    // The path is quoted in case the scratch directory contains spaces. The last argument is
    // quoted as a whole, so its space does not split it, and the block is expected to hold
    // SPACED=a b without the quotes.
    ASSERT_EQ(Stamp(InstallerPath(), std::wstring(word) + L" \"" + out + L"\" WID=1365 lower=Case \"SPACED=a b\""), 0)
        << word;
    // Comparing the whole file shows that the original bytes are unchanged and that the block is
    // appended at the very end. The entries keep their order and letter case, and neither the
    // build word nor the path is among them.
    EXPECT_EQ(ReadFileBytes(out), original_ + BlockBytes({u"WID=1365", u"lower=Case", u"SPACED=a b"})) << word;
  }
}

TEST_F(StartupTest, EveryStartCreatesTheProductKeyEvenInBuildMode) {
  // The key must be absent first, or finding it after the run would prove nothing.
  ASSERT_FALSE(KeyExists(HKEY_CURRENT_USER, kProductKey));
  ASSERT_EQ(Stamp(InstallerPath(), L"-build"), 0);  // too few arguments: nothing stamped
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kProductKey));
  // The key is created empty: a run in build mode leaves no value in it.
  EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kProductKey), 0u);
}

TEST_F(StartupTest, TooFewArgumentsWriteNothingAndShowNoWindow) {
  const std::wstring out = scratch_ + L"\\out.exe";
  // The two cases are no output path at all, and an output path with no entry after it.
  for (const std::wstring& arguments : {std::wstring(L"-build"), L"-build \"" + out + L"\""}) {
    // Narrowed one character at a time, which is enough for the failure messages it is used in.
    const std::string shown(arguments.begin(), arguments.end());
    ChildProcess child = ChildProcess::Start(InstallerPath(), arguments);
    ASSERT_TRUE(child.started());
    const WatchedExit seen = WatchUntilExit(child, kExitTimeoutMs);
    EXPECT_TRUE(seen.ended) << shown << ": still running after " << kExitTimeoutMs << " ms";
    EXPECT_FALSE(seen.saw_wizard) << shown;
    EXPECT_FALSE(seen.saw_visible_window) << shown;
    EXPECT_FALSE(FileExists(out)) << shown;
  }
}

// Under Wine the token always holds the Administrators group, so the refusal
// is shown by the application object with a check that refuses.
TEST_F(StartupTest, WithoutAdministratorRightsOnlyTheEnglishBoxShowsAndNoWizard) {
  // The stored language is there to tempt the program: the box must stay English although French
  // was chosen before.
  ASSERT_TRUE(WriteDword(HKEY_CURRENT_USER, kProductKey, L"Language", 2));  // French stored earlier
  ChildProcess host = ChildProcess::Start(FixturePath(L"refused_rights_host.exe"));
  ASSERT_TRUE(host.started());
  const HWND box = WaitForDialog(host.id(), kMissingRightsCaption);
  ASSERT_NE(box, nullptr) << "no message box with the caption of the refusal";
  EXPECT_EQ(MessageBoxText(box), kMissingRightsText);
  // Comparing the whole list also shows that there is no second visible button.
  EXPECT_EQ(ButtonTexts(box), std::vector<std::wstring>{L"OK"});
  // A box without an owner has no window of the program behind it.
  EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
  EXPECT_FALSE(HasWizardWindow(host.id()));

  AnswerMessageBox(box, IDOK);
  // The watch goes on after the answer, so a wizard that opens once OK is pressed is caught too.
  // Visible windows are not checked here, because the box itself may still be on screen for a
  // moment.
  const WatchedExit seen = WatchUntilExit(host, kExitTimeoutMs);
  EXPECT_TRUE(seen.ended) << "still running after the box was answered";
  EXPECT_FALSE(seen.saw_wizard);
}

TEST_F(StartupTest, StampingAStampedCopyLeavesOnlyTheLaterBlockInEffect) {
  const std::wstring first = scratch_ + L"\\first.exe";
  const std::wstring second = scratch_ + L"\\second.exe";
  ASSERT_EQ(Stamp(InstallerPath(), L"-build \"" + first + L"\" SUPPORT_LINK=http://first/ WID=1"), 0);
  ASSERT_EQ(Stamp(first, L"-build \"" + second + L"\" SUPPORT_LINK=http://second/"), 0);
  // The first block stays in the file, now followed by the second. Which of the two counts is
  // therefore decided when the copy starts, not when it is stamped.
  EXPECT_EQ(ReadFileBytes(second), ReadFileBytes(first) + BlockBytes({u"SUPPORT_LINK=http://second/"}));

  ChildProcess wizard = ChildProcess::Start(second);
  ASSERT_NE(WaitForWizard(wizard.id()), nullptr);
  // The fallback text tells a missing value from an empty one in the failure message.
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"SUPPORT_LINK").value_or(L"<absent>"), L"http://second/");
}

TEST_F(StartupTest, StampedCopyAppliesItsLinksInWizardMode) {
  // Three links are stored beforehand so that the new one has to take the next free name, 4, and
  // leave 1 to 3 alone.
  WriteString(HKEY_CURRENT_USER, kLinksKey, L"1", L"http://join/one");
  WriteString(HKEY_CURRENT_USER, kLinksKey, L"2", L"http://join/two");
  WriteString(HKEY_CURRENT_USER, kLinksKey, L"3", L"http://join/three");
  const std::wstring copy = scratch_ + L"\\stamped.exe";
  ASSERT_EQ(Stamp(InstallerPath(), L"-build \"" + copy +
                                       L"\" THANKYOU_LINK=http://thanks/?a=1 SUPPORT_LINK=http://support/ "
                                       L"customerzone_link=http://zone/ JOIN_LINK=http://join/new"),
            0);
  ChildProcess wizard = ChildProcess::Start(copy);
  // Under Wine's administrator token the rights check passes: the wizard opens.
  ASSERT_NE(WaitForWizard(wizard.id()), nullptr);
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"THANKYOU_LINK").value_or(L""), L"http://thanks/?a=1");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"SUPPORT_LINK").value_or(L""), L"http://support/");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"CUSTOMERZONE_LINK").value_or(L""), L"http://zone/");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"JOIN_LINK").value_or(L""), L"http://join/new");
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kLinksKey, L"4").value_or(L""), L"http://join/new");
  // Three links from before and one new make 4, so the link was added once.
  EXPECT_EQ(ValueCount(HKEY_CURRENT_USER, kLinksKey), 4u);
}

TEST_F(StartupTest, SignedStampedCopyStillFindsItsBlock) {
  const std::wstring signed_copy = BuildDir() + L"\\fixtures-gen\\stamped-signed.exe";
  ASSERT_TRUE(FileExists(signed_copy)) << "made by tests/fixtures/make_signed_stamp.sh";
  const std::string bytes = ReadFileBytes(signed_copy);
  const std::string block =
      BlockBytes({u"SUPPORT_LINK=http://support.example/signed", u"JOIN_LINK=http://join.example/signed", u"WID=4242"});
  // The block is searched for, not expected at the end, because signing puts the certificate table
  // behind it.
  const auto at = bytes.find(block);
  ASSERT_NE(at, std::string::npos);
  // Makes sure the fixture really has data after the block. Without it, a reader that looks just
  // at the end of the file would pass this test.
  ASSERT_GT(bytes.size(), at + block.size() + 1000) << "a certificate table follows the block";

  ChildProcess wizard = ChildProcess::Start(signed_copy);
  ASSERT_NE(WaitForWizard(wizard.id()), nullptr);
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kProductKey, L"SUPPORT_LINK").value_or(L""),
            L"http://support.example/signed");
  // No links were stored beforehand, so the new one gets the name 1.
  EXPECT_EQ(ReadString(HKEY_CURRENT_USER, kLinksKey, L"1").value_or(L""), L"http://join.example/signed");
}

// What the shell and Explorer read from the file before it runs.
TEST(InstallerResources, ManifestVersionIconAndDialog) {
  // Loaded as a data file, the installer is mapped for its resources without any of its code being
  // run.
  HMODULE file = LoadLibraryExW(InstallerPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(file, nullptr);
  // Resource type 24 is RT_MANIFEST, and 1 is the id under which a program carries its own
  // manifest.
  HRSRC manifest_info = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(manifest_info, nullptr);
  // The resource has no terminating zero, so its length comes from SizeofResource. The copy also
  // outlives FreeLibrary.
  const std::string manifest(static_cast<const char*>(LockResource(LoadResource(file, manifest_info))),
                             SizeofResource(file, manifest_info));
  // These are plain text searches, so the order, spacing and quotes of the attributes in the
  // manifest matter.
  EXPECT_NE(manifest.find("level=\"requireAdministrator\" uiAccess=\"false\""), std::string::npos);
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(manifest.find("processorArchitecture=\"x86\" publicKeyToken=\"6595b64144ccf1df\""), std::string::npos);
  EXPECT_NE(FindResourceW(file, MAKEINTRESOURCEW(128), MAKEINTRESOURCEW(14)), nullptr) << "icon group 128";
  EXPECT_NE(FindResourceW(file, MAKEINTRESOURCEW(102), MAKEINTRESOURCEW(5)), nullptr) << "dialog 102";
  FreeLibrary(file);

  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(InstallerPath().c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(InstallerPath().c_str(), 0, size, info.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  // The pointer returned points into `info`, which must stay alive and unchanged while it is used.
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwFileVersionLS, 0x0000000Cu);
  EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(fixed->dwProductVersionLS, 0x0000000Cu);
  for (const auto& [name, expected] :
       {std::pair{L"FileDescription", L"ZANTU PC Cleaner Installer"}, std::pair{L"FileVersion", L"1.0.0.12"},
        std::pair{L"ProductVersion", L"1.0.0.12"}}) {
    wchar_t* text = nullptr;
    // The block name joins language 0409, US English, with code page 04b0, Unicode. Strings stored
    // under another pair would not be found.
    ASSERT_TRUE(VerQueryValueW(info.data(), (std::wstring(L"\\StringFileInfo\\040904b0\\") + name).c_str(),
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, expected);
  }
}

TEST_F(StartupTest, UnstampedBuildWritesNoLinks) {
  ChildProcess wizard = ChildProcess::Start(InstallerPath());
  // The wizard has to be up before the values are looked for; checked earlier, their absence would
  // say nothing.
  ASSERT_NE(WaitForWizard(wizard.id()), nullptr);
  for (const wchar_t* name : {L"THANKYOU_LINK", L"SUPPORT_LINK", L"CUSTOMERZONE_LINK", L"JOIN_LINK"})
    EXPECT_FALSE(ReadString(HKEY_CURRENT_USER, kProductKey, name).has_value()) << name;
}

}  // namespace
}  // namespace zantu::systest
