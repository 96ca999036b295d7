/*
 * Runs the last steps of an installation against an in-memory registry and a launcher that only
 * records. FinalizeInstallation is checked as a whole: language and folder are stored, the
 * distribution block is applied, the thank-you address is opened and the product is started.
 * LaunchInstalledProduct is then checked alone for the start, the pause and the window handle.
 * Tests steer the launcher through its sets of known files and unparsable addresses, and through a
 * hook that runs during the wait.
 */
#include "finish/finish_finalize.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config/build_settings.h"
#include "fakes/fake_registry.h"
#include "finish/current_language.h"
#include "finish/thank_you_address.h"
#include "platform/utf16.h"

namespace zantu {
namespace {

using testing::FakeRegistry;

const std::u16string kProductKey = u"HKCU\\Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
const std::u16string kFolder = u"D:\\My Apps\\ZANTU PC Cleaner";
const std::u16string kExecutable = u"D:\\My Apps\\ZANTU PC Cleaner\\ZANTU PC Cleaner.exe";
// Where another program of the user would have the finish look instead.
const std::u16string kPlantedFolder = u"C:\\users\\Public\\evilprod";
const std::u16string kPlantedExecutable = u"C:\\users\\Public\\evilprod\\ZANTU PC Cleaner.exe";

// By default each address parses and no file exists. A test that leaves files empty therefore sees
// no program start, and the address calls stand alone in the log.
class RecordingLaunch : public LaunchPort {
 public:
  void OpenAddress(const std::u16string& address) override { calls.push_back("open " + Utf16ToUtf8(address)); }
  bool ParsesAsWebAddress(const std::u16string& address) override { return unparsed.count(address) == 0; }
  void StartProgram(const std::u16string& program, const std::u16string& folder) override {
    calls.push_back("start " + Utf16ToUtf8(program) + " in " + Utf16ToUtf8(folder));
  }
  bool FileExists(const std::u16string& path) override { return files.count(path) != 0; }
  void Wait(std::uint32_t milliseconds) override {
    calls.push_back("wait " + std::to_string(milliseconds));
    // Returns without sleeping. The hook stands for what the product does meanwhile, and its
    // changes are in place when the caller goes on after the wait.
    if (during_wait) during_wait();
  }
  void MakeTopmost(std::uint32_t window) override { calls.push_back("topmost " + std::to_string(window)); }

  std::set<std::u16string> files;
  std::set<std::u16string> unparsed;
  std::function<void()> during_wait;
  std::vector<std::string> calls;
};

// Open and Start build the same text as RecordingLaunch logs, so a change of format has to be made
// in both places.
std::string Open(const std::u16string& target) { return "open " + Utf16ToUtf8(target); }
std::string Start(const std::u16string& program, const std::u16string& folder) {
  return "start " + Utf16ToUtf8(program) + " in " + Utf16ToUtf8(folder);
}

TEST(FinishFinalize, FullFinishInOrder) {
  FakeRegistry reg;
  AsLanguage_Manager manager(reg);
  CurrentLanguage language(manager);
  manager.Switch_Language(ELanguage_French);
  RecordingLaunch launch;
  launch.files = {kExecutable};
  // The product stores its window handle while the installer waits.
  launch.during_wait = [&] { reg.SetDword(kProductKey, u"hwnd", 0x1234); };
  const std::vector<std::u16string> entries = {u"WID=77", u"THANKYOU_LINK=http://thanks.example/page"};
  DistributionFields fields{u"http://pkg.example/p.msi", u"US", u"", std::nullopt};

  FinalizeInstallation(reg, language, launch, entries, kFolder, fields);

  // The address comes first, then start, wait and topmost. The handle 0x1234 is logged in decimal
  // as 4660, and it exists only because the hook stored it during the wait.
  EXPECT_EQ(launch.calls, (std::vector<std::string>{"open http://thanks.example/page?lang=fr",
                                                    Start(kExecutable, kFolder), "wait 3000", "topmost 4660"}));
  EXPECT_EQ(fields.wid, u"77");
  // No entry of the block names a country, so the value set beforehand has to survive.
  EXPECT_EQ(fields.country_code, u"US");
  std::uint32_t stored_language = 0;
  ASSERT_TRUE(reg.GetDword(kProductKey, u"Language", &stored_language));
  EXPECT_EQ(stored_language, 2u);
  std::u16string folder;
  ASSERT_TRUE(reg.GetString(kProductKey, u"installfolder", &folder));
  EXPECT_EQ(folder, kFolder);
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

TEST(FinishFinalize, LanguageIsStoredBeforeTheLaterSteps) {
  // A stored "Language" from the block's time is replaced by the current one.
  FakeRegistry reg;
  AsLanguage_Manager manager(reg);
  CurrentLanguage language(manager);
  manager.Switch_Language(ELanguage_Italian);
  // Written after the switch to Italian, so the 5 expected below can only come from the finish
  // storing the language again.
  reg.SetDword(kProductKey, u"Language", 1);
  RecordingLaunch launch;
  DistributionFields fields;
  FinalizeInstallation(reg, language, launch, {}, kFolder, fields);
  std::uint32_t stored = 0;
  ASSERT_TRUE(reg.GetDword(kProductKey, u"Language", &stored));
  EXPECT_EQ(stored, 5u);
}

// The address comes from the block read at the start, never from the value
// in the registry, which another program of the user may have changed.
TEST(FinishFinalize, ThankYouAddressFromTheBlocksLinkOrTheDefault) {
  struct Case {
    const char* what;
    std::vector<std::u16string> entries;
    std::optional<std::u16string> stored;  // THANKYOU_LINK as the registry holds it at the finish
    // The complete address expected, language parameter included: it is joined with & when the
    // link already has a query, as in ?src=x&lang=en, and with ? otherwise.
    std::u16string opened;
  };
  const std::u16string fallback = AddLanguageParameter(settings::kDefaultThankYouAddress, u"en");
  const Case cases[] = {
      {"none", {}, std::nullopt, fallback},
      {"a link",
       {u"THANKYOU_LINK=https://thanks.example/?src=x"},
       std::nullopt,
       u"https://thanks.example/?src=x&lang=en"},
      {"not a link", {u"THANKYOU_LINK=ftp://"}, std::nullopt, fallback},
      {"scheme in capitals", {u"THANKYOU_LINK=HTTP://thanks.example/"}, std::nullopt, fallback},
      {"a stored value without a block entry", {}, u"http://changed.example/", fallback},
      {"a stored value changed after the block's",
       {u"THANKYOU_LINK=http://thanks.example/"},
       u"http://changed.example/",
       u"http://thanks.example/?lang=en"},
      {"a path behind www.", {u"THANKYOU_LINK=www.\\&lang=\\..\\..\\users\\Public\\evil2.exe"}, std::nullopt, fallback},
  };
  for (const auto& c : cases) {
    FakeRegistry reg;
    AsLanguage_Manager manager(reg);  // no language chosen: "en"
    CurrentLanguage language(manager);
    RecordingLaunch launch;
    DistributionFields fields;
    // Applied at the start, as the dialog does, then changed behind its back.
    ApplyDistributionBlock(c.entries, reg, fields);
    // Comes after the block was applied, so the registry and the block disagree when the finish
    // starts.
    if (c.stored) reg.SetString(kProductKey, u"THANKYOU_LINK", *c.stored);
    FinalizeInstallation(reg, language, launch, c.entries, kFolder, fields);
    EXPECT_EQ(launch.calls, (std::vector<std::string>{Open(c.opened)})) << c.what;
  }
}

TEST(FinishFinalize, AnAddressWindowsDoesNotParseGivesTheDefault) {
  FakeRegistry reg;
  AsLanguage_Manager manager(reg);
  CurrentLanguage language(manager);
  RecordingLaunch launch;
  // Holds the address with its language parameter, so the default is opened only if the finished
  // address is the one put to the parse check, not the bare link.
  launch.unparsed = {u"http://thanks.example/?lang=en"};
  DistributionFields fields;
  FinalizeInstallation(reg, language, launch, {u"THANKYOU_LINK=http://thanks.example/"}, kFolder, fields);
  EXPECT_EQ(launch.calls,
            (std::vector<std::string>{Open(AddLanguageParameter(settings::kDefaultThankYouAddress, u"en"))}));
}

TEST(FinishFinalize, TheBlockIsAppliedAgainOverAChangedValue) {
  FakeRegistry reg;
  AsLanguage_Manager manager(reg);
  CurrentLanguage language(manager);
  reg.SetString(kProductKey, u"THANKYOU_LINK", u"http://old.example/");
  RecordingLaunch launch;
  DistributionFields fields;
  FinalizeInstallation(reg, language, launch, {u"THANKYOU_LINK=http://new.example/"}, kFolder, fields);
  // Stops the test here if nothing was recorded, since calls[0] below would read past the end.
  ASSERT_FALSE(launch.calls.empty());
  EXPECT_EQ(launch.calls[0], "open http://new.example/?lang=en");
  std::u16string stored;
  ASSERT_TRUE(reg.GetString(kProductKey, u"THANKYOU_LINK", &stored));
  EXPECT_EQ(stored, u"http://new.example/");
}

TEST(FinishLaunch, ProductStartedInItsFolderWithoutAWindowHandle) {
  FakeRegistry reg;
  RecordingLaunch launch;
  launch.files = {kExecutable};
  LaunchInstalledProduct(reg, launch, kFolder);
  // The pause takes place even though no handle turns up; only the topmost step is left out.
  EXPECT_EQ(launch.calls, (std::vector<std::string>{Start(kExecutable, kFolder), "wait 3000"}));
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

TEST(FinishLaunch, HandleOfAnyTypeIsRead) {
  FakeRegistry reg;
  // The bytes 10 00 02 00 read low byte first give 0x00020010, which is 131088 in the log.
  reg.SetRaw(kProductKey, u"hwnd", reg_type::kBinary, {0x10, 0x00, 0x02, 0x00});
  RecordingLaunch launch;
  launch.files = {kExecutable};
  LaunchInstalledProduct(reg, launch, kFolder);
  EXPECT_EQ(launch.calls, (std::vector<std::string>{Start(kExecutable, kFolder), "wait 3000", "topmost 131088"}));
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

// The folder is the run's own: "installfolder", whatever it holds by then, is
// not read; and only an absolute folder is started from.
TEST(FinishLaunch, OnlyTheRunsOwnAbsoluteFolder) {
  struct Case {
    const char* what;
    std::u16string folder;
    std::vector<std::string> calls;
  };
  // For the empty, relative and driveless folders the matching executable is listed as existing
  // below, so only the check of the folder itself can prevent the start. D:\Other is absolute and
  // fails because its file is missing.
  const Case cases[] = {
      {"the run's folder", kFolder, {Start(kExecutable, kFolder), "wait 3000"}},
      {"empty", u"", {}},
      {"relative", u"..\\evilprod", {}},
      {"rooted without a drive", u"\\evilprod", {}},
      {"no executable there", u"D:\\Other", {}},
  };
  for (const auto& c : cases) {
    FakeRegistry reg;
    reg.SetString(kProductKey, u"installfolder", kPlantedFolder);
    // An older handle that the hook replaces with 7 during the wait. Expecting topmost 7 proves
    // that the handle is read after the pause, not before.
    reg.SetDword(kProductKey, u"hwnd", 1);
    RecordingLaunch launch;
    launch.files = {kExecutable, kPlantedExecutable, u"..\\evilprod\\ZANTU PC Cleaner.exe",
                    u"\\evilprod\\ZANTU PC Cleaner.exe", u"\\ZANTU PC Cleaner.exe"};
    launch.during_wait = [&] { reg.SetDword(kProductKey, u"hwnd", 7); };
    LaunchInstalledProduct(reg, launch, c.folder);
    std::vector<std::string> expected = c.calls;
    // The topmost step is expected only where a start is, although a handle is stored in each
    // case.
    if (!expected.empty()) expected.push_back("topmost 7");
    EXPECT_EQ(launch.calls, expected) << c.what;  // no pause without a start either
    EXPECT_EQ(reg.OpenHandles(), 0u);
  }
}

}  // namespace
}  // namespace zantu
