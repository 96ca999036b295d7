/*
 * Implements the finish's ports with Windows calls: COM for the desktop link, WinINet for checking
 * addresses, and the shell for opening pages and programs. Failures do not travel back to the
 * finish steps; a link that could not be written is traced here. Waiting pumps messages, so the
 * dialog can handle input while a finish step is still running.
 */
#include <windows.h>
// After windows.h:
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <wininet.h>

#include "config/network_bounds_win.h"
#include "finish/finish_ports_win.h"
#include "finish/shell_link_path.h"
#include "platform/win/com_ptr_win.h"
#include "platform/win/message_pumping_wait_win.h"
#include "platform/win/shell_open_win.h"
#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"
#include "stats/installation_report_win.h"

namespace zantu {

ShellLinkResult CreateShellLink(const std::u16string& link, const std::u16string& target) {
  wchar_t full_target[kShellLinkPathChars] = {};
  // On success the returned length leaves out the terminating NUL; when the buffer is too small it
  // is the size needed. A buffer of 260 therefore accepts at most 259 characters, and a return of
  // 260 or more means there is no usable path.
  const DWORD length = GetFullPathNameW(Wide(target), kShellLinkPathChars, full_target, nullptr);
  if (length == 0 || length >= kShellLinkPathChars) return E_FAIL;

  ComPtr<IShellLinkW> shell_link;
  HRESULT result =
      CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, shell_link.put_void());
  if (FAILED(result)) return result;
  ComPtr<IPersistFile> file;
  result = shell_link->QueryInterface(IID_IPersistFile, file.put_void());
  if (FAILED(result)) return result;

  result = shell_link->SetPath(full_target);
  if (SUCCEEDED(result)) result = shell_link->SetDescription(L"");
  if (SUCCEEDED(result)) {
    // Tested before Save, so a link path that is too long leaves no file behind.
    if (!ShellLinkPathFits(link)) return E_FAIL;
    result = file->Save(Wide(link), TRUE);
  }
  return result;
}

void WinDesktopLink::CreateShellLink(const std::u16string& link, const std::u16string& target) {
  // The qualifier picks the free function; the bare name would find this member, which returns no
  // result to test.
  const ShellLinkResult result = zantu::CreateShellLink(link, target);
  if (FAILED(result)) Trace(u"the desktop link was not written", static_cast<std::uint32_t>(result));
}

void WinLaunch::OpenAddress(const std::u16string& address) { ShellOpen(nullptr, address); }

bool WinLaunch::ParsesAsWebAddress(const std::u16string& address) {
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = 1;  // asks for where the host lies
  if (!InternetCrackUrlW(Wide(address), static_cast<DWORD>(address.size()), 0, &parts)) return false;
  const bool web_scheme = parts.nScheme == INTERNET_SCHEME_HTTP || parts.nScheme == INTERNET_SCHEME_HTTPS ||
                          parts.nScheme == INTERNET_SCHEME_FTP;
  // The length was set to 1 only as a request. After a successful call it holds the host's real
  // length, so 0 here means an address without a host.
  return web_scheme && parts.dwHostNameLength > 0;
}

void WinLaunch::StartProgram(const std::u16string& program, const std::u16string& folder) {
  ShellOpenInFolder(nullptr, program, folder);
}

bool WinLaunch::FileExists(const std::u16string& path) {
  // Any failure to read the attributes counts as absent, not only a missing file.
  return GetFileAttributesW(Wide(path)) != INVALID_FILE_ATTRIBUTES;
}

// The pause after the product's start keeps the wizard's window answering.
// With no handle to wait for, the wait can only run its whole time: its
// answer says nothing.
void WinLaunch::Wait(std::uint32_t milliseconds) { (void)WaitPumpingMessages(nullptr, milliseconds); }

void WinLaunch::MakeTopmost(std::uint32_t window) {
  // Window handles carry 32 significant bits even in 64-bit Windows, so the stored number is
  // widened before the cast. The four zeros are ignored because the flags keep position and size.
  SetWindowPos(reinterpret_cast<HWND>(static_cast<UINT_PTR>(window)), HWND_TOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE);
}

// The report traces its own outcome; the finish goes on the same either way.
void WinInstallationReport::Send(const InstallationReport& report) {
  (void)SendInstallationReport(report.name, report.email, report.country_code, report.language_code, report.wid,
                               CurrentNetworkBounds());
}

}  // namespace zantu
