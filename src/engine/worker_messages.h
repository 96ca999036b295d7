#pragma once
// Window messages by which the two workers reach the wizard dialog. All four
// are posted to the dialog window, never sent, so a worker never waits for
// the dialog's thread to handle them (the progress bar's messages are the
// only ones a worker sends).
#include <cstdint>

namespace zantu {

// Value of WM_USER; kept here so this header needs no <windows.h>. The Windows
// adapters check it against the real macro.
inline constexpr std::uint32_t kWindowMessageUser = 0x0400;

// WM_WIZARD_PAGE: wParam = the page to show, lParam = 0. The dialog answers
// with ShowPage(wParam) and returns 0; a page outside 1..9 changes nothing.
inline constexpr std::uint32_t WM_WIZARD_PAGE = kWindowMessageUser + 1;

// WM_WIZARD_NEXT_BANNER: wParam = 0, lParam = 0. The dialog answers by calling
// ShowNextBoardItem of the banner board (control 1039) on its own thread and
// returns 0. The board itself drops the request while a fade runs.
inline constexpr std::uint32_t WM_WIZARD_NEXT_BANNER = kWindowMessageUser + 2;

// WM_WIZARD_INSTALL_ENDED: wParam = 0, lParam = 0. The installation worker
// has ended (whatever its outcome): the ways out of the wizard, withheld while
// it ran, are offered again.
inline constexpr std::uint32_t WM_WIZARD_INSTALL_ENDED = kWindowMessageUser + 3;

// WM_WIZARD_WORK_FAILED: wParam = the page whose worker failed
// (kDownloadWorkerPage or kInstallWorkerPage), lParam = 0. Posted just
// before the worker shows its message; the status line of that page then
// says that the work failed.
inline constexpr std::uint32_t WM_WIZARD_WORK_FAILED = kWindowMessageUser + 4;

// The pages the two workers run on.
inline constexpr std::int32_t kDownloadWorkerPage = 2;
inline constexpr std::int32_t kInstallWorkerPage = 4;

// The page the download worker asks for when the package has arrived, and the
// one the installation worker asks for when the installer has succeeded.
inline constexpr std::int32_t kPageAfterDownload = 3;
inline constexpr std::int32_t kPageAfterInstallation = 5;

}  // namespace zantu
