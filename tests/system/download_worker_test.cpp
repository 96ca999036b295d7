// The real DownloadWorker under Wine: WinINet against a loopback server with
// switches, the real package file in the temporary folder, and the real
// window messages to a small stand-in for the wizard dialog.
#include <windows.h>
// After windows.h:
#include <gtest/gtest.h>
#include <wininet.h>

#include <atomic>
#include <string>

#include "config/network_bounds.h"
#include "download_test_window.h"
#include "engine/download_messages.h"
#include "engine/download_run.h"
#include "engine/download_worker_win.h"
#include "engine/package_file_win.h"
#include "lang/lang_types.h"
#include "platform/utf16.h"
#include "platform/win/wide_win.h"
#include "support/debug_output_monitor.h"
#include "support/hostile_service.h"
#include "support/installer_state.h"
#include "support/loopback_server.h"
#include "support/paths.h"

namespace zantu::systest {
namespace {

// Bodies are sized in the worker's own block, so the expected positions and percentages follow
// from the number of blocks.
constexpr std::size_t kBlock = kDownloadBlockSize;
constexpr DWORD kWorkerTimeoutMs = 60000;
// The worker has ended when its trace is looked for: the line is there or on its way.
constexpr DWORD kTraceTimeoutMs = 10000;
// Where the worker traces its outcome.
constexpr char kWorkerSource[] = "src/engine/download_worker_win.cpp";
constexpr char kPackageTarget[] = "/package.msi";
constexpr wchar_t kInternetSettings[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// The factor 131 alone repeats every 256 bytes, which would make all blocks of 262,144 bytes
// identical. The i / 4099 term shifts the pattern by one every 4,099 bytes: byte 0 is 0, while the
// first byte of the second block is 63. A repeated, lost or swapped block therefore fails the
// comparison with the package.
std::string Body(std::size_t size) {
  std::string body(size, '\0');
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 131 + i / 4099) & 0xFF);
  return body;
}

// The length is only what the server promises. Tests pass a larger one than they send to make a
// body that ends early.
std::string Headers(std::size_t length) {
  return "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " + std::to_string(length) +
         "\r\nConnection: close\r\n\r\n";
}

// wchar_t is a 16-bit unit on Windows, so the characters can be read in place. The copy ends at
// the first null.
std::wstring ToWide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

// A test calls Serve, or sets address_ itself when nothing is to answer, then RunDownload, and
// afterwards reads the window's record, the state and the server's requests. gtest builds a new
// fixture for each test, so no events or counts carry over.
class DownloadWorkerTest : public ::testing::Test {
 protected:
  // As the dialog's end does: the package and its folder go, and nothing
  // the test ran still holds them.
  void TearDown() override {
    // Taken before the removal, so the checks below look for the file that was there whatever the
    // state reports afterwards.
    const std::wstring path = ToWide(state_->PackagePath());
    state_->RemovePackage();
    EXPECT_FALSE(FileExists(path)) << "the package stayed";
    EXPECT_FALSE(FileExists(path.substr(0, path.find_last_of(L'\\')))) << "its folder stayed";
  }

  // Starts the server; `answer` gets the request's number (0 for the first).
  void Serve(std::function<void(int, HttpConnection&)> answer) {
    // `answer` is captured by value because requests come after Serve has returned.
    server_ = std::make_unique<LoopbackServer>(
        [this, answer](const HttpRequest&, HttpConnection& connection) { answer(requests_++, connection); });
    address_ = server_->BaseUrl() + kPackageTarget;
  }

  std::uint32_t RunDownload(const std::function<void()>& during = {}) {
    // Widens the address byte by byte, which is right only for ASCII.
    DownloadJob job{window_.hwnd(), std::u16string(address_.begin(), address_.end()), state_, ELanguage_English};
    // RunWorker writes the result only after the routine has ended, so a time-out leaves 99 for
    // the caller to see.
    std::uint32_t result = 99;
    EXPECT_TRUE(window_.RunWorker([&job] { return DownloadWorker(job); }, &result, kWorkerTimeoutMs, during))
        << "the worker did not end";
    return result;
  }

  std::string PackageBytes() { return ReadFileBytes(ToWide(state_->PackagePath())); }
  bool PackageExists() { return FileExists(ToWide(state_->PackagePath())); }

  WorkerTestWindow window_;
  // Shared with the job, so the test can cancel and inspect the same state the worker is using.
  std::shared_ptr<DownloadState> state_ = CreateDownloadState();
  std::unique_ptr<LoopbackServer> server_;
  // Incremented in the server's handler while the test's thread is pumping messages, hence atomic.
  std::atomic<int> requests_{0};
  std::string address_;
};

// With 100 blocks each block is one percent, so block ends fall exactly on 33 and 66. That gives
// three banner requests: one at the start and one at each mark.
TEST_F(DownloadWorkerTest, PackageOfManyBlocksArrivesWithBannersAtStart33And66) {
  const std::string body = Body(100 * kBlock);
  Serve([&](int, HttpConnection& c) { c.Send(Headers(body.size()) + body); });

  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);

  EXPECT_EQ(PackageBytes(), body);
  EXPECT_TRUE(state_->DownloadComplete());
  EXPECT_EQ(window_.Values("page"), std::vector<std::int64_t>{3});
  EXPECT_EQ(window_.Count("banner"), 3);
  // The range is the full Content-Length, and a single entry also shows that there was only one
  // attempt.
  EXPECT_EQ(window_.Values("range"), std::vector<std::int64_t>{static_cast<std::int64_t>(body.size())});
  const auto positions = window_.Values("pos");
  ASSERT_FALSE(positions.empty());
  EXPECT_EQ(positions.front(), 0);
  EXPECT_EQ(positions.back(), static_cast<std::int64_t>(body.size()));
  // The initial 0 and then one position for each of the 100 blocks.
  EXPECT_EQ(positions.size(), 101u) << "one position per block of 262,144 bytes";
  EXPECT_FALSE(window_.NextEnabled());
  EXPECT_TRUE(window_.message_texts.empty());

  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, kPackageTarget);
  EXPECT_EQ(requests[0].Header("User-Agent"), Utf16ToUtf8(ExecutableBaseName()));

  // Opened with INTERNET_FLAG_NO_CACHE_WRITE: WinINet kept no copy.
  DWORD size = 0;
  const std::wstring url(address_.begin(), address_.end());
  // With no buffer the call fails even for a cached address, but then with
  // ERROR_INSUFFICIENT_BUFFER. The error code checked next is what proves that there is no entry.
  EXPECT_FALSE(GetUrlCacheEntryInfoW(url.c_str(), nullptr, &size));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST_F(DownloadWorkerTest, BlocksThatJumpOverTheMarksAskOnlyAtTheStart) {
  // 655,360 bytes: the blocks end at 262,144, 524,288 and 655,360. The percentage goes from 0 to
  // 40 to 80 and never equals 33 or 66, so a mark that is passed over is not made up for later.
  const std::string body = Body(5 * kBlock / 2);  // blocks end at 40 %, 80 %, 100 %
  Serve([&](int, HttpConnection& c) { c.Send(Headers(body.size()) + body); });
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  EXPECT_EQ(window_.Count("banner"), 1);
  EXPECT_EQ(PackageBytes(), body);
}

TEST_F(DownloadWorkerTest, PackageSmallerThanABlockIsOneStep) {
  const std::string body = Body(1000);
  Serve([&](int, HttpConnection& c) { c.Send(Headers(body.size()) + body); });
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  EXPECT_EQ(window_.Values("pos"), (std::vector<std::int64_t>{0, 1000}));
  EXPECT_EQ(window_.Count("banner"), 1);
  EXPECT_EQ(window_.Values("page"), std::vector<std::int64_t>{3});
  EXPECT_EQ(PackageBytes(), body);
}

TEST_F(DownloadWorkerTest, ARedirectToAnotherServerIsFollowed) {
  // The 7 extra bytes make the last read a short one.
  const std::string body = Body(2 * kBlock + 7);
  LoopbackServer target([&](const HttpRequest&, HttpConnection& c) { c.Send(Headers(body.size()) + body); });
  const std::string moved_to = target.BaseUrl() + "/moved.msi";
  Serve([&](int, HttpConnection& c) {
    c.Send("HTTP/1.1 302 Found\r\nLocation: " + moved_to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  const std::string package = PackageBytes();
  EXPECT_EQ(package.size(), body.size());
  // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of half a megabyte;
  // the size check above gives the first hint.
  EXPECT_TRUE(package == body) << "the package is not the redirected body";
  EXPECT_TRUE(window_.message_texts.empty());
  ASSERT_EQ(target.requests().size(), 1u);
  EXPECT_EQ(target.requests()[0].target, "/moved.msi");
}

TEST_F(DownloadWorkerTest, BodyThatStopsEarlyIsFetchedAgainFromTheStart) {
  const std::string body = Body(3 * kBlock);
  Serve([&](int n, HttpConnection& c) {
    if (n == 0) {
      // Promises three blocks but ends 1,000 bytes into the second, so one whole block has arrived
      // before the failure.
      c.Send(Headers(body.size()) + body.substr(0, kBlock + 1000));  // then the server closes
    } else {
      c.Send(Headers(body.size()) + body);
    }
  });
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  EXPECT_EQ(server_->request_count(), 2u);
  // The first attempt's failure is not shown; a message comes only when the retry fails too.
  EXPECT_TRUE(window_.message_texts.empty());
  // Equality also shows that nothing from the first attempt was left in front of or behind the
  // second body.
  EXPECT_EQ(PackageBytes(), body);
  // Each attempt that gets its headers sets the range again.
  EXPECT_EQ(window_.Values("range").size(), 2u);
  EXPECT_EQ(window_.Values("page"), std::vector<std::int64_t>{3});
}

// Both attempts meet the same failure: one message with the retry's text, no
// page, the wizard left on page 2.
struct FailureCase {
  // Becomes the end of the test's name, so it must be unique and hold only letters and digits.
  const char* name;
  std::function<void(HttpConnection&)> answer;
  std::u16string text;  // empty: any text (a reset reads as an early end under Wine, as an error on Windows)
};

class DownloadFailureTest : public DownloadWorkerTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadFailureTest, BothAttemptsFailWithOneMessage) {
  // GetParam is static, so the handler needs no capture to reach the case.
  Serve([](int, HttpConnection& c) { GetParam().answer(c); });
  // The worker returns this code after a failure as well: it says that the routine ran to its end.
  // Success is told by the page message and DownloadComplete, checked below.
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  EXPECT_EQ(server_->request_count(), 2u);
  ASSERT_EQ(window_.message_texts.size(), 1u);
  if (!GetParam().text.empty()) {
    EXPECT_EQ(window_.message_texts[0], ToWide(GetParam().text));
  } else {
    EXPECT_FALSE(window_.message_texts[0].empty());
  }
  EXPECT_TRUE(window_.Values("page").empty());
  EXPECT_EQ(window_.Values("failed"), std::vector<std::int64_t>{kDownloadWorkerPage});
  EXPECT_FALSE(state_->DownloadComplete());
}

// In StopsEarly 300,000 of 524,288 bytes arrive, one full block and 37,856 bytes more. The
// expected text counts the partial block too.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", [](HttpConnection& c) { c.Send(HttpResponse(404, "Not Found", "<html>gone</html>")); },
                    HttpStatusErrorText(ELanguage_English, 404, u"Not Found")},
        // A reason phrase of any length reaches the message cut to 1,023 characters.
        FailureCase{"LongReasonPhrase",
                    [](HttpConnection& c) { c.Send(HttpResponse(404, std::string(5000, 'r'), "<html>gone</html>")); },
                    CutMessageText(HttpStatusErrorText(ELanguage_English, 404, std::u16string(5000, u'r')))},
        FailureCase{"ServerError",
                    [](HttpConnection& c) { c.Send(HttpResponse(500, "Internal Server Error", "oops")); },
                    HttpStatusErrorText(ELanguage_English, 500, u"Internal Server Error")},
        FailureCase{"StopsEarly",
                    [](HttpConnection& c) { c.Send(Headers(2 * kBlock) + Body(2 * kBlock).substr(0, 300000)); },
                    TruncatedBodyErrorText(ELanguage_English, 300000, 2 * kBlock)},
        FailureCase{"NoContentLength",
                    [](HttpConnection& c) { c.Send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + Body(5000)); },
                    MissingLengthErrorText(ELanguage_English)},
        FailureCase{"ConnectionReset",
                    [](HttpConnection& c) {
                      // Half a block of the four promised goes out first, so the reset comes in
                      // the body and not before the headers.
                      c.Send(Headers(4 * kBlock) + Body(kBlock / 2));
                      c.Reset();
                    },
                    u""}),
    [](const auto& info) { return info.param.name; });

TEST_F(DownloadWorkerTest, UnreachableServerShowsWinInetsText) {
  // No server is started here, so server_ stays null and no request count can be checked.
  address_ = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + kPackageTarget;
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  ASSERT_EQ(window_.message_texts.size(), 1u);
  // The text of ERROR_INTERNET_CANNOT_CONNECT from wininet.dll's message table.
  wchar_t expected[1024] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_IGNORE_INSERTS, GetModuleHandleW(L"wininet.dll"),
                 ERROR_INTERNET_CANNOT_CONNECT, 0, expected, 1024, nullptr);
  // Message table texts end in a line break, which the worker's message does not have. If the
  // lookup failed, the text is empty and the assertion below stops the test.
  std::wstring text = expected;
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(window_.message_texts[0], text);
  EXPECT_TRUE(window_.Values("page").empty());
}

// The body is 16 MiB in 256 pieces with 20 ms after each, so it takes over five seconds. A block
// is four pieces, so the cancel comes long before the end.
TEST_F(DownloadWorkerTest, CancelDuringASlowBodyStopsQuietlyAndTheCancelPathDeletesThePartialFile) {
  constexpr std::size_t kTotal = 64 * kBlock;
  constexpr std::size_t kPiece = 64 * 1024;
  constexpr unsigned kPauseMs = 20;
  const std::string piece = Body(kPiece);
  Serve([&](int, HttpConnection& c) {
    if (!c.Send(Headers(kTotal))) return;
    for (std::size_t sent = 0; sent < kTotal && !c.stopping(); sent += kPiece) {
      if (!c.Send(piece)) return;
      Sleep(kPauseMs);
    }
  });
  bool cancelled = false;
  bool partial_file_seen = false;
  const std::uint32_t result = RunDownload([&] {
    // The cancel path of the dialog, once the first block has been written.
    if (!cancelled && window_.Values("pos").size() >= 2) {
      // Looked up before the discard below deletes the file. The two positions waited for are the
      // initial 0 and the first block's.
      partial_file_seen = PackageExists();
      state_->SignalCancel();
      state_->DiscardIncompletePackage();
      // The callback runs on every pump round; this keeps the cancel to a single time.
      cancelled = true;
    }
  });
  EXPECT_TRUE(cancelled);
  EXPECT_TRUE(partial_file_seen);
  EXPECT_EQ(result, kDownloadWorkerStopped);
  EXPECT_TRUE(window_.Values("page").empty());
  EXPECT_TRUE(window_.message_texts.empty());
  EXPECT_FALSE(PackageExists());
  EXPECT_FALSE(state_->DownloadComplete());
  EXPECT_LT(window_.Values("pos").back(), static_cast<std::int64_t>(kTotal));
}

// The download with its stall bound shortened for the test: the same worker,
// a shorter bound.
class ShortStallTest : public DownloadWorkerTest {
 protected:
  static constexpr DWORD kStallMs = 1500;
  void SetUp() override {
    SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(kShortenDownloadStallVariable),
                            std::to_wstring(kStallMs).c_str());
  }
  void TearDown() override {
    // The variable belongs to the whole process, so it is removed here; otherwise later tests
    // would run with the short bound too.
    SetEnvironmentVariableW(reinterpret_cast<const wchar_t*>(kShortenDownloadStallVariable), nullptr);
    DownloadWorkerTest::TearDown();
  }
};

// A server that stops sending, before its headers or in the middle of the
// body: each attempt fails once nothing has come for the bound, and the retry's
// failure is the message.
class DownloadStallTest : public ShortStallTest, public ::testing::WithParamInterface<Hostility> {};

TEST_P(DownloadStallTest, EachAttemptEndsAfterTheBoundThenTheMessage) {
  // Scheduling, connection set-up and the message box.
  constexpr ULONGLONG kSlackMs = 3000;
  const std::string body = Body(2 * kBlock);
  // The handler gets a complete, valid answer and spoils it in the way the parameter names.
  Serve([&](int, HttpConnection& c) { AnswerHostile(GetParam(), Headers(body.size()) + body, c); });
  const ULONGLONG start = GetTickCount64();
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  const ULONGLONG took = GetTickCount64() - start;
  // Two attempts of 1,500 ms give 3,000 ms; the 100 ms allow for the coarse tick count.
  EXPECT_GE(took, 2 * kStallMs - 100) << "an attempt ended before the bound";
  EXPECT_LE(took, 2 * kStallMs + kSlackMs);
  EXPECT_EQ(server_->request_count(), 2u);
  ASSERT_EQ(window_.message_texts.size(), 1u);
  EXPECT_EQ(window_.message_texts[0], ToWide(NoResponseErrorText(ELanguage_English)));
  EXPECT_TRUE(window_.Values("page").empty());
  EXPECT_FALSE(state_->DownloadComplete());
}

INSTANTIATE_TEST_SUITE_P(Stalls, DownloadStallTest, ::testing::Values(Hostility::kHoldOpen, Hostility::kStallMidBody),
                         [](const auto& info) { return std::string(HostilityName(info.param)); });

// Addresses the download cannot use end with one message, never with a wait:
// other schemes are refused before WinINet sees them, and what WinINet cannot
// parse fails both attempts. A silent server stands behind each.
TEST_F(ShortStallTest, UnusableAddressesEndWithTheMessage) {
  // Any request that did get through would be held open, so a wrongly accepted address shows as a
  // wait and in the final count.
  Serve([](int, HttpConnection& c) { (void)c.Hold(kMostHostileMs); });
  const std::string port = std::to_string(server_->port());
  // The last three have an unclosed bracket, no host, and a port above 65,535.
  const std::string addresses[] = {
      "ftp://127.0.0.1:" + port + "/package.msi", "file:///C:/windows/win.ini",
      "gopher://127.0.0.1:" + port + "/",         "127.0.0.1:" + port + "/package.msi",
      "http://[::1" + port + "/package.msi",      "http://",
      "http://127.0.0.1:99999/package.msi",
  };
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    address_ = address;
    // The window serves all the addresses, so the texts of the previous one must go before
    // counting.
    window_.message_texts.clear();
    const ULONGLONG start = GetTickCount64();
    EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
    EXPECT_LE(GetTickCount64() - start, 2 * kStallMs + 3000);
    EXPECT_EQ(window_.message_texts.size(), 1u);
    EXPECT_TRUE(window_.Values("page").empty());
  }
  EXPECT_EQ(server_->request_count(), 0u);
}

// Points the user's own proxy setting at a port where nothing listens, then puts it back. gtest
// calls TearDown even when an assertion in SetUp fails, so the setting is restored then too.
class RefusedProxyTest : public DownloadWorkerTest {
 protected:
  void SetUp() override {
    // Both values are read before either is written; an empty optional means that the value was
    // absent.
    enable_ = ReadDword(HKEY_CURRENT_USER, kInternetSettings, L"ProxyEnable");
    server_name_ = ReadString(HKEY_CURRENT_USER, kInternetSettings, L"ProxyServer");
    ASSERT_TRUE(WriteDword(HKEY_CURRENT_USER, kInternetSettings, L"ProxyEnable", 1));
    const std::string proxy = "127.0.0.1:" + std::to_string(UnusedLoopbackPort());
    ASSERT_TRUE(
        WriteString(HKEY_CURRENT_USER, kInternetSettings, L"ProxyServer", std::wstring(proxy.begin(), proxy.end())));
  }
  void TearDown() override {
    WriteDword(HKEY_CURRENT_USER, kInternetSettings, L"ProxyEnable", enable_.value_or(0));
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kInternetSettings, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
      if (server_name_) {
        // The size is in bytes and includes the closing null: 12 characters make 26 bytes.
        RegSetValueExW(key, L"ProxyServer", 0, REG_SZ, reinterpret_cast<const BYTE*>(server_name_->c_str()),
                       static_cast<DWORD>((server_name_->size() + 1) * sizeof(wchar_t)));
      } else {
        RegDeleteValueW(key, L"ProxyServer");
      }
      RegCloseKey(key);
    }
    DownloadWorkerTest::TearDown();
  }
  std::optional<DWORD> enable_;
  std::optional<std::wstring> server_name_;
};

TEST_F(RefusedProxyTest, DirectRetrySucceedsWithoutAMessage) {
  const std::string body = Body(kBlock + 17);
  Serve([&](int, HttpConnection& c) { c.Send(Headers(body.size()) + body); });
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  EXPECT_TRUE(window_.message_texts.empty());
  EXPECT_EQ(window_.Values("page"), std::vector<std::int64_t>{3});
  EXPECT_EQ(PackageBytes(), body);
  // Only the direct attempt reached the server, with an origin-form target.
  const auto requests = server_->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].target, kPackageTarget);
  // The first attempt still disabled Next and asked for its banner.
  EXPECT_EQ(window_.Count("banner"), 2);
}

TEST_F(DownloadWorkerTest, ACompletedDownloadIsTraced) {
  const std::string body = Body(1000);
  Serve([&](int, HttpConnection& c) { c.Send(Headers(body.size()) + body); });
  // Started before the download, because debug output is not kept for a listener that comes later.
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  // Debug output from other processes reaches the monitor too, so the trace is matched by process.
  const DWORD self = GetCurrentProcessId();
  EXPECT_TRUE(monitor.WaitForTrace(self, kWorkerSource, "package downloaded", kTraceTimeoutMs))
      << monitor.LinesOf(self);
}

TEST_F(DownloadWorkerTest, AFailedDownloadIsTraced) {
  address_ = "http://127.0.0.1:" + std::to_string(UnusedLoopbackPort()) + kPackageTarget;
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  // The return code is the same as for a completed download; the trace tells the two apart.
  EXPECT_EQ(RunDownload(), kDownloadWorkerDone);
  const DWORD self = GetCurrentProcessId();
  EXPECT_TRUE(monitor.WaitForTrace(self, kWorkerSource, "download failed", kTraceTimeoutMs)) << monitor.LinesOf(self);
}

}  // namespace
}  // namespace zantu::systest
