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

class RecordingWindows : public FinishPort {
 public:
  std::vector<std::u16string> ReadDistributionBlock() override {
    calls.push_back("read block");
    return block;
  }
  void ShellOpen(const std::u16string& target) override { calls.push_back("open " + Utf16ToUtf8(target)); }
  bool FileExists(const std::u16string& path) override { return files.count(path) != 0; }
  void Wait(std::uint32_t milliseconds) override {
    calls.push_back("wait " + std::to_string(milliseconds));
    if (during_wait) during_wait();
  }
  void MakeTopmost(std::uint32_t window) override { calls.push_back("topmost " + std::to_string(window)); }

  std::vector<std::u16string> block;
  std::set<std::u16string> files;
  std::function<void()> during_wait;
  std::vector<std::string> calls;
};

std::string Open(const std::u16string& target) { return "open " + Utf16ToUtf8(target); }

TEST(FinishFinalize, FullFinishInOrder) {
  FakeRegistry reg;
  AsLanguage_Manager manager(reg);
  CurrentLanguage language(manager);
  manager.Switch_Language(ELanguage_French);
  RecordingWindows windows;
  windows.block = {u"WID=77", u"THANKYOU_LINK=http://thanks.example/page"};
  windows.files = {kExecutable};
  // The product stores its window handle while the installer waits.
  windows.during_wait = [&] { reg.SetDword(kProductKey, u"hwnd", 0x1234); };
  DistributionFields fields{u"http://pkg.example/p.msi", u"US", u""};

  FinalizeInstallation(reg, language, windows, kFolder, fields);

  EXPECT_EQ(windows.calls, (std::vector<std::string>{"read block", "open http://thanks.example/page?lang=fr",
                                                     Open(kExecutable), "wait 3000", "topmost 4660"}));
  EXPECT_EQ(fields.wid, u"77");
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
  reg.SetDword(kProductKey, u"Language", 1);
  RecordingWindows windows;
  DistributionFields fields;
  FinalizeInstallation(reg, language, windows, kFolder, fields);
  std::uint32_t stored = 0;
  ASSERT_TRUE(reg.GetDword(kProductKey, u"Language", &stored));
  EXPECT_EQ(stored, 5u);
}

TEST(FinishFinalize, ThankYouAddressFromTheStoredLinkOrTheDefault) {
  struct Case {
    const char* what;
    std::optional<std::u16string> stored;
    std::u16string opened;
  };
  const std::u16string fallback = AddLanguageParameter(settings::kDefaultThankYouAddress, u"en");
  const Case cases[] = {
      {"none stored", std::nullopt, fallback},
      {"a link", u"https://thanks.example/?src=x", u"https://thanks.example/?src=x&lang=en"},
      {"not a link", u"ftp://", fallback},
      {"scheme in capitals", u"HTTP://thanks.example/", fallback},
  };
  for (const auto& c : cases) {
    FakeRegistry reg;
    AsLanguage_Manager manager(reg);  // no language chosen: "en"
    CurrentLanguage language(manager);
    if (c.stored) reg.SetString(kProductKey, u"THANKYOU_LINK", *c.stored);
    RecordingWindows windows;
    DistributionFields fields;
    FinalizeInstallation(reg, language, windows, kFolder, fields);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"read block", Open(c.opened)})) << c.what;
  }
}

TEST(FinishFinalize, BlockAppliedAgainReplacesTheStoredLink) {
  FakeRegistry reg;
  AsLanguage_Manager manager(reg);
  CurrentLanguage language(manager);
  reg.SetString(kProductKey, u"THANKYOU_LINK", u"http://old.example/");
  RecordingWindows windows;
  windows.block = {u"THANKYOU_LINK=http://new.example/"};
  DistributionFields fields;
  FinalizeInstallation(reg, language, windows, kFolder, fields);
  ASSERT_GE(windows.calls.size(), 2u);
  EXPECT_EQ(windows.calls[1], "open http://new.example/?lang=en");
}

TEST(FinishLaunch, ProductStartedWithoutAWindowHandle) {
  FakeRegistry reg;
  reg.SetString(kProductKey, u"installfolder", kFolder);
  RecordingWindows windows;
  windows.files = {kExecutable};
  LaunchInstalledProduct(reg, windows);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{Open(kExecutable), "wait 3000"}));
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

TEST(FinishLaunch, HandleOfAnyTypeIsRead) {
  FakeRegistry reg;
  reg.SetString(kProductKey, u"installfolder", kFolder);
  reg.SetRaw(kProductKey, u"hwnd", reg_type::kBinary, {0x10, 0x00, 0x02, 0x00});
  RecordingWindows windows;
  windows.files = {kExecutable};
  LaunchInstalledProduct(reg, windows);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{Open(kExecutable), "wait 3000", "topmost 131088"}));
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

TEST(FinishLaunch, NothingStartedWithoutFolderOrExecutable) {
  FakeRegistry no_folder;
  no_folder.SetDword(kProductKey, u"hwnd", 1);
  RecordingWindows windows;
  windows.files = {kExecutable};
  LaunchInstalledProduct(no_folder, windows);
  EXPECT_TRUE(windows.calls.empty());

  FakeRegistry no_executable;
  no_executable.SetString(kProductKey, u"installfolder", kFolder);
  no_executable.SetDword(kProductKey, u"hwnd", 1);
  RecordingWindows other;
  other.files = {u"D:\\My Apps\\ZANTU PC Cleaner\\other.exe"};
  LaunchInstalledProduct(no_executable, other);
  EXPECT_TRUE(other.calls.empty());  // no pause either
  EXPECT_EQ(no_executable.OpenHandles(), 0u);
}

}  // namespace
}  // namespace zantu
