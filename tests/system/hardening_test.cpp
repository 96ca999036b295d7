// An elevated installer started from the download folder must load no DLL
// planted beside it. Wine prefers its built-in DLLs, so the children run with
// WINEDLLOVERRIDES preferring native copies for the planted names: then, as on
// Windows, a DLL found in the program's folder would be taken.
#include "finish_session.h"

#include <gtest/gtest.h>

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

std::vector<std::wstring> PlantedNames() {
  std::vector<std::wstring> names;
  std::stringstream list(ZANTU_PLANTED_DLLS);
  for (std::string name; std::getline(list, name, ',');) names.emplace_back(name.begin(), name.end());
  return names;
}

class PlantedDllTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetInstallerState();
    folder_ = MakeScratchDir(L"planted-download-folder");
    marker_ = folder_ + L"\\marker.txt";
    ASSERT_TRUE(CopyFileW(InstallerPath().c_str(), (folder_ + L"\\ZantuSetup.exe").c_str(), FALSE));
    ASSERT_TRUE(
        CopyFileW(FixturePath(L"unhardened_loader.exe").c_str(), (folder_ + L"\\unhardened.exe").c_str(), FALSE));
    std::wstring overrides;
    for (const auto& name : PlantedNames()) {
      ASSERT_TRUE(CopyFileW((BuildDir() + L"\\planted\\" + name + L".dll").c_str(),
                            (folder_ + L"\\" + name + L".dll").c_str(), FALSE))
          << std::string(name.begin(), name.end());
      overrides += (overrides.empty() ? L"" : L",") + name;
    }
    wchar_t previous[1024] = {};
    GetEnvironmentVariableW(L"WINEDLLOVERRIDES", previous, 1024);
    previous_overrides_ = previous;
    SetEnvironmentVariableW(L"WINEDLLOVERRIDES", (previous_overrides_ + L";" + overrides + L"=n,b").c_str());
    SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", marker_.c_str());
  }
  void TearDown() override {
    SetEnvironmentVariableW(L"WINEDLLOVERRIDES", previous_overrides_.c_str());
    SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", nullptr);
  }
  std::string Marker() const { return ReadFileBytes(marker_); }

  std::wstring folder_, marker_, previous_overrides_;
};

TEST_F(PlantedDllTest, AnUnhardenedProgramLoadsThePlantedDlls) {
  std::wstring names;
  for (const auto& name : PlantedNames()) names += L" " + name + L".dll";
  const long loaded = RunToEnd(folder_ + L"\\unhardened.exe", names);
  EXPECT_EQ(loaded, static_cast<long>(PlantedNames().size()));
  EXPECT_NE(Marker().find('w'), std::string::npos) << "the planted DLLs ran: the test can fail";
}

TEST_F(PlantedDllTest, BuildModeLoadsNone) {
  EXPECT_EQ(RunToEnd(folder_ + L"\\ZantuSetup.exe", L"-build \"" + folder_ + L"\\out.exe\" WID=1"), 0);
  EXPECT_TRUE(FileExists(folder_ + L"\\out.exe"));
  EXPECT_EQ(Marker(), "");
}

TEST_F(PlantedDllTest, TheWizardLoadsNone) {
  ChildProcess wizard = ChildProcess::Start(folder_ + L"\\ZantuSetup.exe");
  ASSERT_NE(WaitForWizard(wizard.id()), nullptr);
  wizard.Kill();
  EXPECT_EQ(Marker(), "");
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
      StampedInstaller(folder_, L"ZantuSetup-stamped", L"DOWNLOAD_LINK=http://download.zantu.example/p.msi");
  ASSERT_FALSE(copy.empty());

  ChildProcess installer = ChildProcess::Start(copy);
  HWND dialog = WaitForWizard(installer.id());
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
  EXPECT_TRUE(installer.WaitForExit(60000));
  EXPECT_TRUE(WaitUntil([&] { return server.request_count() >= 2; })) << "package and report";

  // The product the finish started, and the product package itself.
  HWND product = FindWindowW(finish::kStandInClass, nullptr);
  if (product) PostMessageW(product, WM_CLOSE, 0, 0);
  RunToEnd(SystemMsiexec(), std::wstring(L"/uninstall ") + finish::kDemoProductCode + L" /quiet");

  EXPECT_NE(product, nullptr) << "the installed product was started";
  EXPECT_EQ(Marker(), "");
}

}  // namespace
}  // namespace zantu::systest
