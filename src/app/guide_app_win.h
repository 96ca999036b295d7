#pragma once
// The application object: the process's one pass from start to end.
#include <windows.h>

#include "app/rights_check_win.h"
#include "lang/language_manager.h"
#include "platform/win/registry_win.h"

namespace zantu {

class CGuideApp {
 public:
  // The rights check answers whether the user may run the wizard; the
  // installer always uses IsAdministratorsMember.
  using RightsCheck = bool (*)();
  explicit CGuideApp(RightsCheck rights_check = &IsAdministratorsMember);
  virtual ~CGuideApp() = default;
  CGuideApp(const CGuideApp&) = delete;
  CGuideApp& operator=(const CGuideApp&) = delete;

  // Runs build mode or the wizard; always FALSE, so the process then ends.
  virtual BOOL InitInstance();

  // True when the process is to go on in wizard mode; false when build mode
  // has been handled, whether or not a copy was written.
  bool RunBuildMode();

 private:
  RightsCheck rights_check_;
  WinRegistry registry_;
  // Constructed with the application, before the command line is looked at,
  // so ProductSettingsKey exists and "Language" has been read in both modes.
  AsLanguage_Manager language_manager_;
};

}  // namespace zantu
