/*
 * Brackets a run of the installer with a clean-up on both sides, so that a run that was cut short
 * does not affect the next one.
 */
#include "support/installer_test.h"

#include "support/installer_state.h"
#include "support/paths.h"

namespace zantu::systest {

std::wstring CurrentTestName() {
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  for (char& c : name)
    if (c == '/') c = '_';
  return std::wstring(name.begin(), name.end());
}

void InstallerRunSteps::BeforeRun(const std::wstring& scratch_name) {
  ResetInstallerState();
  scratch_ = MakeScratchDir(scratch_name);
  packages_ = PackageSnapshot();
}

void InstallerRunSteps::AfterRun() {
  // Ended first, so that it can't write its state again after the reset.
  wizard_.Kill();
  ResetInstallerState();
  packages_.DeleteAdded();
}

}  // namespace zantu::systest
