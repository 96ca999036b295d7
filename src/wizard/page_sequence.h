#pragma once
// How a page number reaches a page routine, and how Next and Back move the
// page number. Both depend on the page number alone; the rest of the wizard's
// state is the dialog's (main_dlg_win.h).
#include <optional>

namespace zantu {

// Page numbers with a meaning of their own.
inline constexpr int kLanguagePage = 1;
inline constexpr int kDownloadPage = 2;
inline constexpr int kLicenceFolderPage = 3;
inline constexpr int kInstallationPage = 4;
inline constexpr int kOptionsPage = 5;
inline constexpr int kContactPage = 6;
inline constexpr int kFinishStep = 7;
inline constexpr int kAlreadyInstalledPage = 8;
inline constexpr int kLanguagePageAgain = 9;  // the step after page 8

enum class PageRoutine {
  kLanguage,
  kDownload,
  kLicenceAndFolder,
  kInstallation,
  kOptions,
  kContact,
  kFinish,  // no page of its own: the finish sequence
  kAlreadyInstalled,
};

struct PageDispatch {
  PageRoutine routine;
  int stored_page;  // the page number the routine stores
  // The row of the page table to apply (FindPageSpec); the finish step has none.
  int table_page;
};

// ShowPage(n): 1 or 9 runs the language page (which stores 1), 2 to 8 run their
// own routine, the finish step (7) stores 6 so the contact page's images stay
// drawn while it runs. Any other n does nothing: nullopt.
constexpr std::optional<PageDispatch> DispatchPage(int n) {
  switch (n) {
    case kLanguagePage:
    case kLanguagePageAgain:
      return PageDispatch{PageRoutine::kLanguage, kLanguagePage, kLanguagePage};
    case kDownloadPage:
      return PageDispatch{PageRoutine::kDownload, n, n};
    case kLicenceFolderPage:
      return PageDispatch{PageRoutine::kLicenceAndFolder, n, n};
    case kInstallationPage:
      return PageDispatch{PageRoutine::kInstallation, n, n};
    case kOptionsPage:
      return PageDispatch{PageRoutine::kOptions, n, n};
    case kContactPage:
      return PageDispatch{PageRoutine::kContact, n, n};
    case kFinishStep:
      return PageDispatch{PageRoutine::kFinish, kContactPage, 0};
    case kAlreadyInstalledPage:
      return PageDispatch{PageRoutine::kAlreadyInstalled, n, n};
    default:
      return std::nullopt;
  }
}

// OnNext and OnBack: the page number moved by one, then handed to ShowPage.
constexpr int NextPageNumber(int page) { return page + 1; }
constexpr int PreviousPageNumber(int page) { return page - 1; }

// The page the wizard opens on after looking for an earlier installation.
constexpr int FirstPage(bool earlier_installation_found) {
  return earlier_installation_found ? kAlreadyInstalledPage : kLanguagePage;
}

static_assert(DispatchPage(kLanguagePageAgain)->stored_page == kLanguagePage);
static_assert(DispatchPage(kFinishStep)->stored_page == kContactPage);
static_assert(!DispatchPage(0) && !DispatchPage(10));

}  // namespace zantu
