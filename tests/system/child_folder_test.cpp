// The folder every program the elevated installer starts runs in. The wizard
// is started from its download folder, where zphantom.dll is planted: a name
// that exists nowhere on the system, which the test packages and the stand-in
// product load by bare name, as setup programs do. For each package kind no
// child may load it: msiexec starts in the system folder, a package program
// in the package's private folder, the product in its own folder, and
// everything else inherits the installer's, which is the system folder once
// build mode is over. (FinishTest's marker check does the counting.)
#include "finish_session.h"

namespace zantu::systest::finish {
namespace {

struct KindCase {
  const char* name;
  const wchar_t* package;
  bool starts_product;  // a Windows Installer package with the stand-in product
};

class ChildFolderTest : public FinishTest, public ::testing::WithParamInterface<KindCase> {
 protected:
  void SetUp() override {
    FinishTest::SetUp();
    PlantPhantomDll();
  }
};

TEST_P(ChildFolderTest, NoChildLoadsADllPlantedInTheStartFolder) {
  const KindCase& c = GetParam();
  ASSERT_TRUE(FileExists(downloads_ + L"\\" + kPhantomDll));
  HWND dialog = StartToContactPage(c.package, IDC_LANG_ENGLISH);
  ASSERT_NE(dialog, nullptr);
  Finish(dialog);
  const FinishOutcome outcome = WaitForOutcome();
  EXPECT_EQ(outcome.planted, "");
  // The child ran, so it did look for the DLL.
  if (c.starts_product)
    EXPECT_EQ(outcome.product_command_line, L"\"" + ProductExecutable() + L"\"");
  else
    EXPECT_NE(ReadFileBytes(log_).find(".TMP\""), std::string::npos) << "the package did not run";
}

INSTANTIATE_TEST_SUITE_P(PackageKinds, ChildFolderTest,
                         ::testing::Values(KindCase{"SetupProgram", L"setup-signed.exe", false},
                                           KindCase{"ProgramWithAnMsiInside", L"wrapper-signed.exe", false},
                                           KindCase{"WindowsInstallerPackage", kDemoPackage, true}),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zantu::systest::finish
