#pragma once
// The base of the system tests that run the real installer: every test starts
// from a known state and leaves nothing of the installer's behind.
//  - Before: the installer's footprint reset (ResetInstallerState), a fresh
//    scratch folder of the test's own, and the package files already there.
//  - After: the installer the test started ended (the package is held while
//    it runs), the footprint reset again, and the package files it added
//    deleted.
#include <gtest/gtest.h>

#include <string>

#include "support/package_homes.h"
#include "support/process.h"

namespace zantu::systest {

// The running test's name as a folder can be named: "Name" for a plain test,
// "Name_Case" for a case of a parameterised one.
std::wstring CurrentTestName();

// The steps before and after a run of the installer, for a run that is not a
// whole test: a helper's run, or one of several in a test. InstallerTest takes
// them around each test.
class InstallerRunSteps {
 protected:
  void BeforeRun(const std::wstring& scratch_name);
  void AfterRun();

  std::wstring scratch_;      // fresh and empty before the run
  ChildProcess wizard_;       // the installer the run starts; ended after it
  PackageSnapshot packages_;  // the package files there were before the run
};

// A scratch folder named after the test.
class InstallerTest : public ::testing::Test, protected InstallerRunSteps {
 protected:
  void SetUp() override { BeforeRun(CurrentTestName()); }
  void TearDown() override { AfterRun(); }
};

}  // namespace zantu::systest
