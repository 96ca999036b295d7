#include "engine/wininet_download_win.h"

#include <windows.h>
#include <wininet.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/system_error_text_win.h"
#include "platform/win/handles_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

static_assert(static_cast<DWORD>(InternetAccess::kPreconfigured) == INTERNET_OPEN_TYPE_PRECONFIG);
static_assert(static_cast<DWORD>(InternetAccess::kDirect) == INTERNET_OPEN_TYPE_DIRECT);
static_assert(internet_flags::kReload == INTERNET_FLAG_RELOAD);
static_assert(internet_flags::kNoCacheWrite == INTERNET_FLAG_NO_CACHE_WRITE);
static_assert(internet_flags::kTransferBinary == INTERNET_FLAG_TRANSFER_BINARY);

// The context value given to every WinINet call.
constexpr DWORD_PTR kContext = 1;

struct InternetHandleTraits {
  using Handle = HINTERNET;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { InternetCloseHandle(h); }
};
using ScopedInternet = UniqueHandle<InternetHandleTraits>;

// The text of a WinINet failure: the server's own response text for an
// extended error, the description from wininet.dll's or the system's message
// table otherwise (a broken connection reports a Winsock code).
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
  return SystemErrorTextOrCode(code, GetModuleHandleW(L"wininet.dll"));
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

class WinInetFile : public InternetFilePort {
 public:
  WinInetFile(WinInetDownload& owner, ScopedInternet file) : owner_(owner), file_(std::move(file)) {}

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
    if (!InternetReadFile(file_.get(), buffer.data(), size, &read)) {
      owner_.NoteLastError();
      return std::nullopt;
    }
    return read;
  }

 private:
  WinInetDownload& owner_;
  ScopedInternet file_;
};

class WinInetSession : public InternetSessionPort {
 public:
  WinInetSession(WinInetDownload& owner, ScopedInternet session) : owner_(owner), session_(std::move(session)) {}

  std::unique_ptr<InternetFilePort> OpenUrl(const std::u16string& address, std::uint32_t flags) override {
    ScopedInternet file(InternetOpenUrlW(session_.get(), Wide(address), nullptr, 0, flags, kContext));
    if (!file) {
      owner_.NoteLastError();
      return nullptr;
    }
    return std::make_unique<WinInetFile>(owner_, std::move(file));
  }

 private:
  WinInetDownload& owner_;
  ScopedInternet session_;
};

}  // namespace

WinInetDownload::WinInetDownload(std::u16string agent) : agent_(std::move(agent)) {}

void WinInetDownload::NoteLastError() { last_error_text_ = InternetErrorText(GetLastError()); }

std::unique_ptr<InternetSessionPort> WinInetDownload::OpenSession(InternetAccess access) {
  ScopedInternet session(InternetOpenW(Wide(agent_), static_cast<DWORD>(access), nullptr, nullptr, 0));
  if (!session) {
    NoteLastError();
    return nullptr;
  }
  return std::make_unique<WinInetSession>(*this, std::move(session));
}

}  // namespace zantu
