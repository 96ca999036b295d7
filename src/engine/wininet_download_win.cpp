#include "engine/wininet_download_win.h"

#include <windows.h>
#include <wininet.h>

#include <limits>
#include <utility>
#include <vector>

#include "platform/win/internet_handles_win.h"
#include "platform/win/system_error_text_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

static_assert(static_cast<DWORD>(InternetAccess::kPreconfigured) == INTERNET_OPEN_TYPE_PRECONFIG);
static_assert(static_cast<DWORD>(InternetAccess::kDirect) == INTERNET_OPEN_TYPE_DIRECT);
static_assert(internet_flags::kReload == INTERNET_FLAG_RELOAD);
static_assert(internet_flags::kNoCacheWrite == INTERNET_FLAG_NO_CACHE_WRITE);
static_assert(internet_flags::kTransferBinary == INTERNET_FLAG_TRANSFER_BINARY);
static_assert(kInternetTimeoutCode == ERROR_INTERNET_TIMEOUT);

// The context value given to every WinINet call.
constexpr DWORD_PTR kContext = 1;

// The text of a WinINet failure: the server's own response text for an
// extended error, the description from wininet.dll's or the system's message
// table otherwise (a broken connection reports a Winsock code); empty when
// there is none.
std::u16string InternetErrorText(DWORD code) {
  if (code == ERROR_INTERNET_EXTENDED_ERROR) {
    DWORD detail = 0;
    DWORD length = 0;
    InternetGetLastResponseInfoW(&detail, nullptr, &length);
    std::vector<wchar_t> buffer(length + 1, L'\0');
    length = static_cast<DWORD>(buffer.size());
    if (InternetGetLastResponseInfoW(&detail, buffer.data(), &length) && length > 0) {
      return FromWide(buffer.data(), length);
    }
  }
  return SystemErrorText(code, GetModuleHandleW(L"wininet.dll"));
}

std::optional<std::u16string> QueryHeader(HINTERNET request, DWORD info) {
  std::vector<wchar_t> buffer(64);
  for (;;) {
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (HttpQueryInfoW(request, info, buffer.data(), &bytes, nullptr)) {
      return FromWide(buffer.data(), bytes / sizeof(wchar_t));
    }
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return std::nullopt;
    buffer.resize(bytes / sizeof(wchar_t) + 1);
  }
}

class WinInternetFile : public InternetFilePort {
 public:
  // The request is closed before its connection.
  WinInternetFile(WinInternet& owner, ScopedInternet connection, ScopedInternet file)
      : owner_(owner), connection_(std::move(connection)), file_(std::move(file)) {}

  std::optional<std::uint32_t> StatusCode() override {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!HttpQueryInfoW(file_.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) {
      owner_.NoteLastError();
      return std::nullopt;
    }
    return status;
  }
  std::u16string StatusText() override { return QueryHeader(file_.get(), HTTP_QUERY_STATUS_TEXT).value_or(u""); }
  std::optional<std::u16string> ContentLengthHeader() override {
    return QueryHeader(file_.get(), HTTP_QUERY_CONTENT_LENGTH);
  }
  std::optional<std::size_t> Read(std::span<std::uint8_t> buffer) override {
    DWORD read = 0;
    const DWORD size = static_cast<DWORD>(std::min<std::size_t>(buffer.size(), std::numeric_limits<DWORD>::max()));
    const ULONGLONG started = GetTickCount64();
    if (!InternetReadFile(file_.get(), buffer.data(), size, &read)) {
      owner_.NoteFailedWait(started);
      return std::nullopt;
    }
    return read;
  }

 private:
  WinInternet& owner_;
  ScopedInternet connection_;
  ScopedInternet file_;
};

std::wstring Piece(const wchar_t* start, DWORD length) {
  return start != nullptr ? std::wstring(start, length) : std::wstring();
}

class WinInternetSession : public InternetSessionPort {
 public:
  WinInternetSession(WinInternet& owner, ScopedInternet session, DWORD stall_ms)
      : owner_(owner), session_(std::move(session)), stall_ms_(stall_ms) {}

  // What InternetOpenUrlW does for an http or https address, step by step, so
  // that the stall bound is on the connection before the request is sent:
  // WinINet does not hand a session's receive time-out down to the connections
  // that InternetOpenUrlW makes (Wine), and the wait for the headers happens
  // inside that call.
  std::unique_ptr<InternetFilePort> OpenUrl(const std::u16string& address, std::uint32_t flags) override {
    URL_COMPONENTSW parts = {};
    parts.dwStructSize = sizeof parts;
    parts.dwHostNameLength = 1;  // non-zero: point into the address
    parts.dwUserNameLength = 1;
    parts.dwPasswordLength = 1;
    parts.dwUrlPathLength = 1;
    parts.dwExtraInfoLength = 1;
    if (!InternetCrackUrlW(Wide(address), static_cast<DWORD>(address.size()), 0, &parts)) {
      owner_.NoteLastError();
      return nullptr;
    }
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) {
      SetLastError(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
      owner_.NoteLastError();
      return nullptr;
    }
    const std::wstring host = Piece(parts.lpszHostName, parts.dwHostNameLength);
    const std::wstring user = Piece(parts.lpszUserName, parts.dwUserNameLength);
    const std::wstring password = Piece(parts.lpszPassword, parts.dwPasswordLength);
    std::wstring target =
        Piece(parts.lpszUrlPath, parts.dwUrlPathLength) + Piece(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (target.empty()) target = L"/";

    ScopedInternet connection(
        InternetConnectW(session_.get(), host.c_str(), parts.nPort, user.empty() ? nullptr : user.c_str(),
                         password.empty() ? nullptr : password.c_str(), INTERNET_SERVICE_HTTP, 0, kContext));
    if (!connection) {
      owner_.NoteLastError();
      return nullptr;
    }
    SetInternetTimeouts(connection.get(), stall_ms_);
    const DWORD request_flags = flags | (parts.nScheme == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0);
    const wchar_t* accept_types[] = {L"*/*", nullptr};
    ScopedInternet file(HttpOpenRequestW(connection.get(), nullptr, target.c_str(), nullptr, nullptr, accept_types,
                                         request_flags, kContext));
    if (!file) {
      owner_.NoteLastError();
      return nullptr;
    }
    SetInternetTimeouts(file.get(), stall_ms_);
    const ULONGLONG started = GetTickCount64();
    if (!HttpSendRequestW(file.get(), nullptr, 0, nullptr, 0)) {
      owner_.NoteFailedWait(started);
      return nullptr;
    }
    return std::make_unique<WinInternetFile>(owner_, std::move(connection), std::move(file));
  }

 private:
  WinInternet& owner_;
  ScopedInternet session_;
  DWORD stall_ms_;
};

}  // namespace

WinInternet::WinInternet(std::u16string agent, std::uint32_t stall_ms)
    : agent_(std::move(agent)), stall_ms_(stall_ms) {}

void WinInternet::NoteLastError() {
  const DWORD code = GetLastError();
  last_error_ = {code, InternetErrorText(code)};
}

void WinInternet::NoteFailedWait(std::uint64_t started_ms) {
  // GetTickCount64 counts in steps of 10 to 16 ms, and the bound's own clock
  // starts inside the call: a tenth of the bound is ample slack.
  const std::uint64_t waited = GetTickCount64() - started_ms;
  if (stall_ms_ == 0 || waited < stall_ms_ - stall_ms_ / 10) {
    NoteLastError();
    return;
  }
  last_error_ = {kInternetTimeoutCode, InternetErrorText(ERROR_INTERNET_TIMEOUT)};
}

std::unique_ptr<InternetSessionPort> WinInternet::OpenSession(InternetAccess access) {
  ScopedInternet session(InternetOpenW(Wide(agent_), static_cast<DWORD>(access), nullptr, nullptr, 0));
  if (!session) {
    NoteLastError();
    return nullptr;
  }
  SetInternetTimeouts(session.get(), stall_ms_);
  return std::make_unique<WinInternetSession>(*this, std::move(session), stall_ms_);
}

}  // namespace zantu
