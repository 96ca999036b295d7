#include "wizard/main_dlg_win.h"

#include <vector>

#include "config/build_settings.h"
#include "config/distribution_block_win.h"
#include "platform/win/message_box_win.h"
#include "platform/win/wide_win.h"
#include "res/resource.h"

namespace zantu {

namespace {
constexpr char16_t kWindowTitle[] = u"ZANTU PC Cleaner Installer";
constexpr char16_t kCloseBoxQuestion[] = u"Do you want to exit?";
constexpr char16_t kDefaultCountry[] = u"US";
}  // namespace

CMainDlg::CMainDlg(RegistryPort& registry, AsLanguage_Manager* language_manager)
    : ModalDialog(IDD_MAIN_DIALOG), registry_(registry), language_manager_(language_manager) {
  icon_ = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_MAINFRAME));
  distribution_.country_code = kDefaultCountry;
}

std::optional<INT_PTR> CMainDlg::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_INITDIALOG:
      return OnInitDialog();
    case WM_COMMAND:
      OnCommand(LOWORD(wparam));
      return TRUE;
    case WM_SYSCOMMAND:
      if (OnSysCommand(wparam)) return TRUE;
      return std::nullopt;
    case WM_QUERYDRAGICON:
      return Answer(reinterpret_cast<LRESULT>(icon_));
    default:
      (void)lparam;
      return std::nullopt;
  }
}

BOOL CMainDlg::OnInitDialog() {
  distribution_.package_address = settings::kDefaultDownloadAddress;
  SetWindowTextW(hwnd(), Wide(kWindowTitle));
  SendMessageW(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
  SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));

  std::vector<std::u16string> entries;
  ReadDistributionBlock(entries);
  ApplyDistributionBlock(entries, registry_, distribution_);
  return TRUE;
}

void CMainDlg::OnCommand(int id) {
  switch (id) {
    case IDC_CLOSE_BOX:
      OnCloseBox();
      break;
    default:
      // Enter (IDOK) and Esc (IDCANCEL) do nothing: the wizard never closes by keyboard.
      break;
  }
}

bool CMainDlg::OnSysCommand(WPARAM command) {
  if ((command & 0xFFF0) != SC_CLOSE) return false;
  if (AppMessageBox(hwnd(), kCloseBoxQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) EndDialog(0);
  return true;
}

void CMainDlg::OnCloseBox() {
  if (AppMessageBox(hwnd(), kCloseBoxQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) EndDialog(IDCANCEL);
}

}  // namespace zantu
