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

#include "engine/worker_messages.h"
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

// The scratch folder is named by the caller, as a test may make several runs.
class WizardRun : private InstallerRunSteps {
 public:
  explicit WizardRun(const std::wstring& name) {
    BeforeRun(name);
    DeleteTree(HKEY_LOCAL_MACHINE, UninstallPath());  // left by a run that did not end
  }
  ~WizardRun() {
    AfterRun();
    DeleteTree(HKEY_LOCAL_MACHINE, UninstallPath());
  }
  WizardRun(const WizardRun&) = delete;
  WizardRun& operator=(const WizardRun&) = delete;

  // Starts a copy pointing at the server; the wizard's window, or null.
  HWND Start(const PackageServer& server, const RunSettings& settings = {}) {
    return Start(server.Address(), settings);
  }

  // Starts a copy whose DOWNLOAD_LINK is the address.
  HWND Start(const std::wstring& package_address, const RunSettings& settings = {}) {
    if (settings.stored_language && !WriteDword(HKEY_CURRENT_USER, kProductKey, L"Language", *settings.stored_language))
      return nullptr;
    if (settings.already_installed &&
        !(WriteString(HKEY_LOCAL_MACHINE, UninstallPath(), L"DisplayName", L"ZANTU PC Cleaner") &&
          WriteString(HKEY_LOCAL_MACHINE, UninstallPath(), L"UninstallString", L"MsiExec.exe /X{0}")))
      return nullptr;
    const std::wstring path = wizard::StampedInstaller(scratch_, L"skin", L"DOWNLOAD_LINK=" + package_address);
    if (path.empty()) return nullptr;
    caption_ = wizard::BaseName(path);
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

  std::wstring caption_;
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

// A language of the wizard and the language page's button that chooses it;
// 0 for German and Spanish, whose buttons stay disabled: a stored language
// is then the wizard's, and page 2 is asked for as a choice asks for it.
struct WalkLanguage {
  const wchar_t* tag;
  DWORD number;
  int button;
};
inline constexpr WalkLanguage kEnglishWalk{L"en", 1, IDC_LANG_ENGLISH};
inline constexpr WalkLanguage kFrenchWalk{L"fr", 2, IDC_LANG_FRENCH};
inline constexpr WalkLanguage kGermanWalk{L"de", 3, 0};
inline constexpr WalkLanguage kSpanishWalk{L"es", 4, 0};
inline constexpr WalkLanguage kItalianWalk{L"it", 5, IDC_LANG_ITALIAN};
inline constexpr const WalkLanguage* kWalkLanguages[] = {&kEnglishWalk, &kFrenchWalk, &kGermanWalk, &kSpanishWalk,
                                                         &kItalianWalk};

// On the language page: the language's button, or for a language without
// an enabled button the page that a choice leads to.
inline void ChooseLanguage(HWND dialog, const WalkLanguage& language) {
  if (language.button != 0)
    ClickControl(dialog, language.button);
  else
    PostMessageW(dialog, WM_WIZARD_PAGE, 2, 0);
}

// One run over every page with the language stored beforehand: the
// already-installed page, the language page, the download page with half of
// the package, the licence and folder page, the installation page once the
// (unsigned) package has been refused and its message answered, then the
// options and the contact page (page 5 asked for as the installation worker
// asks for it). visit(dialog, page) runs on each page as it shows.
template <typename Visit>
void WalkEveryPage(const WalkLanguage& language, const std::wstring& name, Visit&& visit) {
  PackageServer server(std::string(kHeldPackageSize, 'p'), /*held=*/true);
  WizardRun run(name + L"_" + language.tag);
  HWND dialog = run.Start(server, {language.number, /*already_installed=*/true});
  ASSERT_NE(dialog, nullptr);

  ASSERT_TRUE(wizard::WaitForPage(dialog, 8));
  visit(dialog, 8);
  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 1));
  visit(dialog, 1);

  ChooseLanguage(dialog, language);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 2));
  ASSERT_TRUE(WaitForHalfDownloaded(dialog, server))
      << "position " << ProgressPosition(dialog) << " of " << ProgressMaximum(dialog);
  visit(dialog, 2);

  server.Release();
  ASSERT_TRUE(wizard::WaitForPage(dialog, 3));
  visit(dialog, 3);

  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 4));
  HWND refused = WaitForDialog(run.process().id(), run.caption());
  ASSERT_NE(refused, nullptr) << "the worker's message about the unsigned package";
  AnswerMessageBox(refused, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return FindProcessDialog(run.process().id(), run.caption()) == nullptr; }));
  // Cancel is offered again when the dialog has handled the worker's last
  // post, and with it every one before.
  ASSERT_TRUE(WaitUntil([&] { return ControlEnabled(dialog, IDC_CANCEL_BUTTON); }));
  visit(dialog, 4);

  PostMessageW(dialog, WM_WIZARD_PAGE, kPageAfterInstallation, 0);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 5));
  visit(dialog, 5);

  ClickControl(dialog, IDC_NEXT);
  ASSERT_TRUE(wizard::WaitForPage(dialog, 6));
  visit(dialog, 6);
}

}  // namespace zantu::systest::skin
