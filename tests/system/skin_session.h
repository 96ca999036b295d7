#pragma once
// One run of the wizard for the skin's system tests: a stamped copy whose
// package comes from a loopback server, optionally with a stored language
// and an earlier installation, cleaned up when the run goes.
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <optional>
#include <set>
#include <string>

#include "wizard_session.h"

namespace zantu::systest::skin {

using wizard::PackageServer;

// A package body of whole download blocks, so that a held package stops the
// progress at exactly half of it.
inline constexpr std::size_t kHeldPackageSize = 8 * 262144;

inline constexpr wchar_t kEarlierInstallationKey[] = L"ZantuSkinTestInstalled";

struct RunSettings {
  std::optional<DWORD> stored_language;  // the "Language" value before the start
  bool already_installed = false;        // an Uninstall entry of the product: page 8 first
};

class WizardRun {
 public:
  explicit WizardRun(const std::wstring& name) : scratch_(MakeScratchDir(name)) {
    ResetInstallerState();
    DeleteTree(HKEY_LOCAL_MACHINE, UninstallPath());  // left by a run that did not end
  }
  ~WizardRun() {
    wizard_.Kill();
    DeleteTree(HKEY_LOCAL_MACHINE, UninstallPath());
    wizard::DeletePackageFiles(wizard::NewFiles(packages_before_));
  }
  WizardRun(const WizardRun&) = delete;
  WizardRun& operator=(const WizardRun&) = delete;

  // Starts a copy pointing at the server; the wizard's window, or null.
  HWND Start(const PackageServer& server, const RunSettings& settings = {}) {
    if (settings.stored_language && !WriteDword(HKEY_CURRENT_USER, kProductKey, L"Language", *settings.stored_language))
      return nullptr;
    if (settings.already_installed &&
        !(WriteString(HKEY_LOCAL_MACHINE, UninstallPath(), L"DisplayName", L"ZANTU PC Cleaner") &&
          WriteString(HKEY_LOCAL_MACHINE, UninstallPath(), L"UninstallString", L"MsiExec.exe /X{0}")))
      return nullptr;
    const std::wstring path = wizard::StampedInstaller(scratch_, L"skin", L"DOWNLOAD_LINK=" + server.Address());
    if (path.empty()) return nullptr;
    caption_ = wizard::BaseName(path);
    packages_before_ = wizard::PackageFiles();
    wizard_ = ChildProcess::Start(path);
    dialog_ = wizard_.started() ? WaitForWizard(wizard_.id()) : nullptr;
    return dialog_;
  }

  const ChildProcess& process() const { return wizard_; }
  HWND dialog() const { return dialog_; }
  // The caption of the installer's own message boxes.
  const std::wstring& caption() const { return caption_; }

 private:
  static std::wstring UninstallPath() { return std::wstring(wizard::kUninstallKey) + L"\\" + kEarlierInstallationKey; }

  std::wstring scratch_;
  std::wstring caption_;
  std::set<std::wstring> packages_before_;
  ChildProcess wizard_;
  HWND dialog_ = nullptr;
};

// The progress bar's position and maximum, as the control answers them.
inline int ProgressPosition(HWND dialog) {
  return static_cast<int>(SendMessageW(GetDlgItem(dialog, IDC_PROGRESS), PBM_GETPOS, 0, 0));
}
inline int ProgressMaximum(HWND dialog) {
  return static_cast<int>(SendMessageW(GetDlgItem(dialog, IDC_PROGRESS), PBM_GETRANGE, FALSE, 0));
}

// Waits until the held download has shown half of the package.
inline bool WaitForHalfDownloaded(HWND dialog, const PackageServer& server) {
  return WaitUntil([&] {
    return server.sent_first_half() && ProgressMaximum(dialog) == static_cast<int>(kHeldPackageSize) &&
           ProgressPosition(dialog) == static_cast<int>(kHeldPackageSize / 2);
  });
}

}  // namespace zantu::systest::skin
