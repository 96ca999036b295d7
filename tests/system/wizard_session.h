#pragma once
// Shared by the wizard's system tests: a stamped copy of the installer whose
// DOWNLOAD_LINK points at a loopback package server, the running wizard, and
// the ways to tell its page, drive it and wait for it.
#include <windows.h>
// After windows.h:
#include <gtest/gtest.h>
#include <shlobj.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/distribution_block.h"
#include "lang/lang_types.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"
#include "support/dialog_driver.h"
#include "support/installer_state.h"
#include "support/installer_test.h"
#include "support/loopback_server.h"
#include "support/package_homes.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/screenshot.h"
#include "support/wait.h"

namespace zantu::systest::wizard {

inline constexpr char kPackageTarget[] = "/ZANTU_PC_Cleaner.msi";
inline constexpr wchar_t kUninstallKey[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr wchar_t kRunOnceKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
// The product code of tests/fixtures/msi/product.wxs.
inline constexpr wchar_t kTestProductCode[] = L"{6A1C4E2B-8F3D-4B57-9E60-2D7C1A9B4F15}";

inline std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

inline std::wstring PackageSource(const std::wstring& name) { return BuildDir() + L"\\packages\\" + name; }

inline std::wstring SystemMsiexec() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder) + L"\\msiexec.exe";
}

inline bool ProductInstalled(const std::wstring& code) {
  return KeyExists(HKEY_LOCAL_MACHINE, std::wstring(kUninstallKey) + L"\\" + code);
}

inline void UninstallTestProduct() {
  if (ProductInstalled(kTestProductCode))
    RunToEnd(SystemMsiexec(), std::wstring(L"/uninstall ") + kTestProductCode + L" /quiet");
}

// The program-files folder as the installer (32-bit, like this program) sees it.
inline std::wstring ProgramFiles() {
  wchar_t folder[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_PROGRAM_FILES, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}
inline std::wstring DefaultFolder() { return ProgramFiles() + L"\\ZANTU PC Utilities\\ZANTU PC Cleaner"; }

// The size of a file the installer may hold open without sharing.
inline unsigned long long FileSize(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return 0;
  return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// A package served by the loopback server. A held package sends its headers
// and the first half of its body, then waits until released (or until the
// server stops), so a test can look at the download page and cancel there.
class PackageServer {
 public:
  explicit PackageServer(std::string body, bool held = false)
      : body_(std::move(body)), released_(CreateEventW(nullptr, TRUE, held ? FALSE : TRUE, nullptr)) {
    server_ = std::make_unique<LoopbackServer>([this](const HttpRequest&, HttpConnection& connection) {
      const std::string headers = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                                  std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n";
      const std::size_t half = body_.size() / 2;
      if (!connection.Send(headers + body_.substr(0, half))) return;
      sent_first_half_ = true;
      while (WaitForSingleObject(released_, 20) == WAIT_TIMEOUT)
        if (connection.stopping()) return;
      connection.Send(body_.substr(half));
    });
  }
  // A held answer is not completed here: the handler sees the server stop
  // and returns without sending more to a client that may have gone.
  ~PackageServer() {
    server_.reset();
    CloseHandle(released_);
  }
  PackageServer(const PackageServer&) = delete;
  PackageServer& operator=(const PackageServer&) = delete;

  void Release() { SetEvent(released_); }
  std::wstring Address() const {
    const std::string url = server_->BaseUrl() + kPackageTarget;
    return std::wstring(url.begin(), url.end());
  }
  std::size_t requests() const { return server_->request_count(); }
  bool sent_first_half() const { return sent_first_half_; }

 private:
  std::string body_;
  HANDLE released_;
  std::atomic<bool> sent_first_half_{false};
  std::unique_ptr<LoopbackServer> server_;
};

// Makes a copy of the installer (or of another build of it) in `folder` with
// the distribution entries (build mode of that installer itself); its path,
// or empty on failure.
inline std::wstring StampedInstaller(const std::wstring& folder, const std::wstring& name, const std::wstring& entries,
                                     const std::wstring& installer = InstallerPath()) {
  const std::wstring copy = folder + L"\\" + name + L".exe";
  if (RunToEnd(installer, L"-build \"" + copy + L"\" " + entries) != 0) return {};
  return FileExists(copy) ? copy : std::wstring();
}

// A copy of the installer in `folder` with a block of the entries appended,
// byte for byte as build mode makes it (startup_test shows the two agree),
// without the command line's limits on length and characters; its path, or
// empty on failure.
inline std::wstring StampedCopy(const std::wstring& folder, const std::wstring& name,
                                const std::vector<std::wstring>& entries) {
  std::vector<std::u16string> texts;
  for (const std::wstring& entry : entries) texts.emplace_back(entry.begin(), entry.end());
  const std::vector<std::uint8_t> block = EncodeDistributionBlock(texts);
  const std::wstring copy = folder + L"\\" + name + L".exe";
  const std::string installer = ReadFileBytes(InstallerPath());
  if (installer.empty() || !WriteFileBytes(copy, installer + std::string(block.begin(), block.end()))) return {};
  return copy;
}

// What each page shows that no other page does.
inline int PageMarker(int page) {
  switch (page) {
    case 1:
      return IDC_LANG_ENGLISH;
    case 2:
      return IDC_DOWNLOAD_LABEL;
    case 3:
      return IDC_ACCEPT;
    case 4:
      return IDC_INSTALL_LABEL;
    case 5:
      return IDC_OPTION_SHORTCUT;
    case 6:
      return IDC_EMAIL;
    case 8:
      return IDC_ALREADY_INSTALLED;
    default:
      return 0;
  }
}
inline constexpr int kPages[] = {1, 2, 3, 4, 5, 6, 8};

// The page the wizard shows, told by the markers; 0 when none or several.
inline int ShownPage(HWND dialog) {
  int shown = 0;
  for (int page : kPages) {
    if (!ControlVisible(dialog, PageMarker(page))) continue;
    if (shown != 0) return 0;
    shown = page;
  }
  return shown;
}

// Waits until the page's marker shows, then until the page routine that
// showed it has returned: a sent message reaches the dialog's thread only
// between messages, and routines do not pump.
inline bool WaitForPage(HWND dialog, int page, DWORD timeout_ms = kDefaultTimeoutMs) {
  if (!WaitUntil([&] { return ShownPage(dialog) == page; }, timeout_ms)) return false;
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(dialog, WM_NULL, 0, 0, SMTO_NORMAL, timeout_ms, &ignored);
  return ShownPage(dialog) == page;
}

// A click as the button itself makes it: its own BM_CLICK, so an automatic
// check box changes its state before it notifies the dialog. Posted, so a box
// the handler opens does not block the test.
inline void PressButton(HWND dialog, int id) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

inline bool Checked(HWND dialog, int id) {
  return SendMessageW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The control's top-left corner in the dialog's client area, pixels.
inline POINT ClientTopLeft(HWND dialog, int id) {
  RECT rect{};
  GetWindowRect(GetDlgItem(dialog, id), &rect);
  POINT corner{rect.left, rect.top};
  ScreenToClient(dialog, &corner);
  return corner;
}

inline void SetText(HWND window, const std::wstring& text) {
  SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// The caption of the installer's own message boxes: the executable's base name.
inline std::wstring BaseName(const std::wstring& path) {
  std::wstring name = path.substr(path.find_last_of(L'\\') + 1);
  return name.substr(0, name.find_last_of(L'.'));
}

// The catalogue's text of a row (an ELang_Item or a control id) in the
// language (ELanguage), as the wizard shows it; empty when there is none.
inline std::wstring CatalogueText(DWORD language, int item) {
  for (const ALang_Resource& resource : TextCatalogue()) {
    if (static_cast<DWORD>(resource.language) != language) continue;
    for (int row = 0; row < kLangTextRowCount; ++row)
      if (resource.rows[row].item == item) return reinterpret_cast<const wchar_t*>(resource.rows[row].text);
  }
  return {};
}

// The system close command as the window manager or Alt+F4 sends it.
inline void PostSystemClose(HWND dialog) { PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); }

// Every message posted to the wizard before this call has been handled when
// it returns: the system close question comes up behind them, and is
// answered No. False when the question did not come.
inline bool Fence(DWORD process_id, HWND dialog) {
  PostSystemClose(dialog);
  HWND box = WaitForDialog(process_id, L"Close Window");
  if (!box) return false;
  AnswerMessageBox(box, IDNO);
  return WaitUntil([&] { return FindProcessDialog(process_id, L"Close Window") == nullptr; });
}

// Saves what the screen shows of the window once it has settled, as a PNG
// in the build folder's "screenshots" folder, for people to look at.
inline void SaveScreenshot(HWND window, const std::wstring& name) { SaveSettledScreenshot(window, name); }

}  // namespace zantu::systest::wizard
