// An elevated installer started from the download folder must load no DLL
// planted beside it. Wine prefers its built-in DLLs, so each program started
// from the plant's folder is told, by Wine's per-program DllOverrides, to
// prefer native copies of the planted names: then, as on Windows, a DLL found
// in the program's folder is taken. The controls show, name by name, that the
// plant works, and which names Wine's own DLLs load from the program's folder
// whatever the program does.
#include "finish_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/dialog_driver.h"
#include "support/installer_state.h"
#include "support/internet_settings.h"
#include "support/loopback_server.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/wait.h"

namespace zantu::systest {
namespace {

using NameSet = std::set<std::wstring>;

// What the hardened window control loads: Wine's own DLLs take these from the
// program's folder whatever the program does. Its user32 imports version, its
// comctl32 delay-loads uxtheme, which delay-loads msimg32, and its GDI+
// delay-loads windowscodecs, which imports propsys. On Windows the installer's
// imports are known DLLs, whose dependencies come from the system folder.
const NameSet kLoadedByWine = {L"msimg32", L"propsys", L"uxtheme", L"version", L"windowscodecs"};

constexpr wchar_t kInstaller[] = L"ZantuSetup.exe";
constexpr wchar_t kStampedInstaller[] = L"ZantuSetup-stamped.exe";
constexpr wchar_t kUnhardened[] = L"unhardened.exe";
constexpr wchar_t kHardenedWindow[] = L"hardened_window.exe";

std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
  return text;
}
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }
std::string Names(const NameSet& names) {
  std::string text;
  for (const auto& name : names) text += (text.empty() ? "" : " ") + Narrow(name);
  return text.empty() ? "(none)" : text;
}

std::string Hex(long value) {
  char text[16] = {};
  std::snprintf(text, sizeof text, "%lX", static_cast<unsigned long>(value));
  return text;
}

NameSet PlantedNames() {
  NameSet names;
  std::stringstream list(ZANTU_PLANTED_DLLS);
  for (std::string name; std::getline(list, name, ',');) names.emplace(name.begin(), name.end());
  return names;
}
NameSet Without(NameSet names, const NameSet& taken) {
  for (const auto& name : taken) names.erase(name);
  return names;
}

// The marker's lines, "<dll path> loaded by <program path>", as the planted
// names (without ".dll") each program loaded, by the program's file name.
std::map<std::wstring, NameSet> LoadsByProgram(const std::string& marker) {
  std::wstring text(marker.size() / sizeof(wchar_t), L'\0');
  std::copy_n(marker.data(), text.size() * sizeof(wchar_t), reinterpret_cast<char*>(text.data()));
  std::map<std::wstring, NameSet> loads;
  std::wstringstream lines(text);
  for (std::wstring line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    const std::size_t by = line.find(L" loaded by ");
    if (by == std::wstring::npos) continue;
    const std::wstring dll = line.substr(0, by), program = line.substr(by + 11);
    std::wstring name = Lower(dll.substr(dll.find_last_of(L'\\') + 1));
    if (name.size() > 4 && name.compare(name.size() - 4, 4, L".dll") == 0) name.resize(name.size() - 4);
    loads[Lower(program.substr(program.find_last_of(L'\\') + 1))].insert(name);
  }
  return loads;
}

// Wine's per-program override: HKCU\Software\Wine\AppDefaults\<program>\DllOverrides.
// Unlike WINEDLLOVERRIDES set in a Wine parent, it reaches every program of
// that name that starts while it is set.
class ScopedNativeOverrides {
 public:
  ScopedNativeOverrides(const std::wstring& program, const NameSet& names)
      : key_(L"Software\\Wine\\AppDefaults\\" + program) {
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, (key_ + L"\\DllOverrides").c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS) {
      return;
    }
    constexpr wchar_t kNativeFirst[] = L"native,builtin";
    for (const auto& name : names)
      set_ += RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(kNativeFirst),
                             sizeof kNativeFirst) == ERROR_SUCCESS;
    RegCloseKey(key);
  }
  ~ScopedNativeOverrides() { RegDeleteTreeW(HKEY_CURRENT_USER, key_.c_str()); }
  ScopedNativeOverrides(const ScopedNativeOverrides&) = delete;
  ScopedNativeOverrides& operator=(const ScopedNativeOverrides&) = delete;
  std::size_t set() const { return set_; }

 private:
  std::wstring key_;
  std::size_t set_ = 0;
};

// The hardened window control, run once per planted name with only that DLL
// beside it and preferred, so that no other planted DLL hides what the real
// one would have loaded next (Wine takes a planted propsys even unpreferred).
// A planted DLL that loads ends the control at once.
struct WineControl {
  long plain_exit = -1;  // without any plant
  NameSet loaded;
  std::string evidence;
};
WineControl RunWineControl() {
  WineControl control;
  const std::wstring folder = MakeScratchDir(L"planted-control-folder");
  const std::wstring program = folder + L"\\" + kHardenedWindow;
  if (!CopyFileW(FixturePath(kHardenedWindow).c_str(), program.c_str(), FALSE)) return control;
  control.plain_exit = RunToEnd(program, L"");
  SetEnvironmentVariableW(L"ZANTU_PLANTED_STOP", L"1");
  for (const auto& name : PlantedNames()) {
    const std::wstring marker = folder + L"\\marker-" + name + L".txt";
    const std::wstring planted = folder + L"\\" + name + L".dll";
    SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", marker.c_str());
    long exit_code = 0;
    if (CopyFileW((BuildDir() + L"\\planted\\" + name + L".dll").c_str(), planted.c_str(), FALSE)) {
      ScopedNativeOverrides prefer(kHardenedWindow, {name});
      exit_code = RunToEnd(program, L"");
      DeleteFileW(planted.c_str());
    }
    const NameSet ran = LoadsByProgram(ReadFileBytes(marker))[Lower(kHardenedWindow)];
    if (ran.count(name)) {
      control.loaded.insert(name);
      control.evidence += "  " + Narrow(name) + ".dll planted beside the control: its DllMain ran (control exit 0x" +
                          Hex(exit_code) + ")\n";
    }
  }
  SetEnvironmentVariableW(L"ZANTU_PLANTED_STOP", nullptr);
  SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", nullptr);
  return control;
}

// The scratch folder is the download folder, with the copies and the plants.
class PlantedDllTest : public InstallerTest {
 protected:
  void SetUp() override {
    InstallerTest::SetUp();
    marker_ = scratch_ + L"\\marker.txt";
    ASSERT_TRUE(CopyFileW(InstallerPath().c_str(), (scratch_ + L"\\" + kInstaller).c_str(), FALSE));
    ASSERT_TRUE(
        CopyFileW(FixturePath(L"unhardened_loader.exe").c_str(), (scratch_ + L"\\" + kUnhardened).c_str(), FALSE));
    for (const auto& name : PlantedNames()) {
      ASSERT_TRUE(CopyFileW((BuildDir() + L"\\planted\\" + name + L".dll").c_str(),
                            (scratch_ + L"\\" + name + L".dll").c_str(), FALSE))
          << Narrow(name);
    }
    SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", marker_.c_str());
    // The unhardened control prefers every planted name. The installer
    // prefers all but those Wine's own DLLs load from its folder, measured by
    // the hardened control: planted copies of these, without the functions
    // Wine calls, would stop the installer before it shows a page.
    overrides_.push_back(std::make_unique<ScopedNativeOverrides>(kUnhardened, PlantedNames()));
    for (const wchar_t* program : {kInstaller, kStampedInstaller})
      overrides_.push_back(
          std::make_unique<ScopedNativeOverrides>(program, Without(PlantedNames(), wine_control_.loaded)));
    for (const auto& overrides : overrides_) ASSERT_GT(overrides->set(), 0u) << "no DllOverrides written";
  }

  static void SetUpTestSuite() { wine_control_ = RunWineControl(); }
  void TearDown() override {
    InstallerTest::TearDown();
    overrides_.clear();
    SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", nullptr);
  }
  std::map<std::wstring, NameSet> Loads() const { return LoadsByProgram(ReadFileBytes(marker_)); }

  // The installer's verdict: no planted DLL ran in any program started from
  // the folder, except the names Wine itself loads (which the installer does
  // not prefer, so they do not show).
  void ExpectNoPlantedDllLoaded() const {
    std::cout << "left out, as loaded by Wine itself in the control: " << Names(wine_control_.loaded) << "\n"
              << wine_control_.evidence;
    for (const auto& [program, names] : Loads()) {
      EXPECT_EQ(Without(names, wine_control_.loaded), NameSet{})
          << Narrow(program) << " loaded planted DLLs: " << Names(names);
    }
  }

  static inline WineControl wine_control_;
  std::wstring marker_;
  std::vector<std::unique_ptr<ScopedNativeOverrides>> overrides_;
};

// The plant works: a program that loads each name by bare name, as unhardened
// installers do, runs every planted DLL's own code.
TEST_F(PlantedDllTest, AnUnhardenedProgramLoadsEveryPlantedDll) {
  std::wstring arguments;
  for (const auto& name : PlantedNames()) arguments += L" " + name + L".dll";
  const long loaded = RunToEnd(scratch_ + L"\\" + kUnhardened, arguments);
  EXPECT_EQ(loaded, static_cast<long>(PlantedNames().size()));
  const NameSet ran = Loads()[Lower(kUnhardened)];
  EXPECT_EQ(Without(PlantedNames(), ran), NameSet{}) << "these names cannot be planted under Wine";
  EXPECT_EQ(ran, PlantedNames());
}

// What Wine's own DLLs load from the program's folder in a program that has
// limited its search to the system folder before anything else: the names the
// installer's verdict leaves out, shown here rather than assumed.
TEST_F(PlantedDllTest, WineItselfLoadsOnlyTheseFromTheProgramsFolder) {
  EXPECT_EQ(wine_control_.plain_exit, 0) << "the control failed without a plant";
  std::cout << "loaded by Wine itself from the program's folder: " << Names(wine_control_.loaded) << "\n"
            << wine_control_.evidence;
  EXPECT_EQ(wine_control_.loaded, kLoadedByWine);
}

TEST_F(PlantedDllTest, BuildModeLoadsNone) {
  EXPECT_EQ(RunToEnd(scratch_ + L"\\" + kInstaller, L"-build \"" + scratch_ + L"\\out.exe\" WID=1"), 0);
  EXPECT_TRUE(FileExists(scratch_ + L"\\out.exe"));
  ExpectNoPlantedDllLoaded();
}

TEST_F(PlantedDllTest, TheWizardLoadsNone) {
  wizard_ = ChildProcess::Start(scratch_ + L"\\" + kInstaller);
  HWND dialog = WaitForWizard(wizard_.id());
  ASSERT_NE(dialog, nullptr);
  // The licence page's rich edit and the images are made at start.
  ASSERT_TRUE(wizard::WaitForPage(dialog, 1));
  wizard_.Kill();
  ExpectNoPlantedDllLoaded();
}

// A whole installation from the download folder: language, download,
// licence, installation of the demo product, options, the report, the finish
// with the product's start. One loopback server, set as the system's proxy,
// answers both the package download and the statistics service.
TEST_F(PlantedDllTest, AWholeInstallationLoadsNone) {
  using namespace wizard;
  const std::string package = ReadFileBytes(PackageSource(finish::kDemoPackage));
  ASSERT_FALSE(package.empty()) << "made by tests/fixtures/make_demo_product.sh";
  LoopbackServer server([&](const HttpRequest& request, HttpConnection& connection) {
    if (request.method == "GET") {
      connection.Send(HttpResponse(200, "OK", package));
    } else {
      connection.Send(HttpResponse(200, "OK",
                                   "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                   "<SendStatisticUserByProductIdWidResponse xmlns=\"http://www.zantu.example/\"/>"
                                   "</soap:Body></soap:Envelope>",
                                   "text/xml; charset=utf-8"));
    }
  });
  ScopedSystemProxy proxy(server.port());
  const std::wstring copy =
      StampedInstaller(scratch_, L"ZantuSetup-stamped", L"DOWNLOAD_LINK=http://download.zantu.example/p.msi");
  ASSERT_FALSE(copy.empty());

  wizard_ = ChildProcess::Start(copy);
  HWND dialog = WaitForWizard(wizard_.id());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3, 60000));
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 5, 120000)) << "shown " << ShownPage(dialog);
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(WaitForPage(dialog, 6));
  SetText(GetDlgItem(dialog, IDC_EMAIL), L"ann@example.com");
  ClickControl(dialog, IDC_NEXT);
  EXPECT_TRUE(wizard_.WaitForExit(60000));
  EXPECT_TRUE(WaitUntil([&] { return server.request_count() >= 2; })) << "package and report";

  // The product the finish started, and the product package itself.
  HWND product = FindWindowW(finish::kStandInClass, nullptr);
  if (product) PostMessageW(product, WM_CLOSE, 0, 0);
  RunToEnd(SystemMsiexec(), std::wstring(L"/uninstall ") + finish::kDemoProductCode + L" /quiet");

  EXPECT_NE(product, nullptr) << "the installed product was started";
  ExpectNoPlantedDllLoaded();
}

}  // namespace
}  // namespace zantu::systest
