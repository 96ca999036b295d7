// The debugging trail under Wine, read the way DebugView reads it: the lines
// themselves with the place the compiler filled in, that nothing is formatted
// without a listener, and the lines the real installer writes where it drops
// a result.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "config/build_settings.h"
#include "config/network_bounds.h"
#include "controls/smart_bitmap_win.h"
#include "finish/finish_ports_win.h"
#include "platform/utf16.h"
#include "platform/win/com_apartment_win.h"
#include "platform/win/registry_win.h"
#include "platform/win/subclassed_window_win.h"
#include "platform/win/trace_win.h"
#include "stats/installation_report_win.h"
#include "support/debug_output_monitor.h"
#include "support/dialog_driver.h"
#include "support/installer_state.h"
#include "support/internet_settings.h"
#include "support/loopback_server.h"
#include "support/paths.h"
#include "support/process.h"
#include "support/wait.h"

namespace zantu::systest {
namespace {

// An upper bound for a single wait, not a delay: a line that is already there ends the wait at
// once, and only a missing one costs the full ten seconds.
constexpr DWORD kLineTimeoutMs = 10000;
// The registry test spells this path again as a UTF-16 literal for WinRegistry, so the two
// spellings must change together.
constexpr wchar_t kScratchKey[] = L"Software\\ZANTU trace test";
// Must equal the path the build hands to Trace for this file, with forward slashes; moving or
// renaming the file means changing it here.
constexpr char kThisFile[] = "tests/system/platform_trace_test.cpp";
constexpr char kRegistrySource[] = "src/platform/win/registry_win.cpp";

// The line a trace made at `line` of this file writes.
std::string LineHere(int line, const std::string& what) {
  return "ZantuSetup: " + std::string(kThisFile) + "(" + std::to_string(line) + "): " + what + "\n";
}

// Waits (bounded) for a trace of this process from `source` that says what
// `what_start` says first (its code may vary).
bool WaitForTraceStarting(const DebugOutputMonitor& monitor, const char* source, const std::string& what_start) {
  // Debug output is shared between processes, so lines are matched by process id as well as by
  // source.
  const DWORD self = GetCurrentProcessId();
  return WaitUntil(
      [&] {
        // The poll goes through the whole list again, so a line that came in before the wait began
        // counts too.
        for (const auto& line : monitor.Lines()) {
          const std::optional<std::string> what = TraceWhat(line.text, source);
          // rfind from position 0 can match only at the start, which makes it a prefix test: "not
          // accepted (code " matches whatever code follows.
          if (line.process_id == self && what && what->rfind(what_start, 0) == 0) return true;
        }
        return false;
      },
      kLineTimeoutMs);
}

TEST(PlatformTrace, ListenedOnlyWhileAMonitorHasItsBuffer) {
  // A debugger receives debug output too, so with one attached the checks without a monitor would
  // prove nothing.
  ASSERT_FALSE(IsDebuggerPresent());
  EXPECT_FALSE(TraceListened());
  {
    // The inner block ends the monitor's life before the last check, which must find no listener
    // again.
    DebugOutputMonitor monitor;
    ASSERT_TRUE(monitor.started());
    EXPECT_TRUE(TraceListened());
  }
  EXPECT_FALSE(TraceListened());
}

// The place is the caller's file, from the project's root, and line.
TEST(PlatformTrace, LinesWithAndWithoutACodeNameTheirPlace) {
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  // The expected places are counted from here: the three Trace calls must stay on consecutive
  // lines directly below, with nothing put between them, or first, first + 1 and first + 2 name
  // the wrong lines.
  const int first = __LINE__ + 1;
  Trace(u"what was dropped", 5);
  Trace(u"no code");
  Trace(u"not accepted", 0x80004005u);
  const DWORD self = GetCurrentProcessId();
  EXPECT_TRUE(monitor.WaitForLine(self, LineHere(first, "what was dropped (code 5, 0x00000005)"), kLineTimeoutMs))
      << monitor.LinesOf(self);
  EXPECT_TRUE(monitor.WaitForLine(self, LineHere(first + 1, "no code"), kLineTimeoutMs)) << monitor.LinesOf(self);
  // The code is printed unsigned: 0x80004005 is 2147500037 in decimal, not a negative number.
  EXPECT_TRUE(
      monitor.WaitForLine(self, LineHere(first + 2, "not accepted (code 2147500037, 0x80004005)"), kLineTimeoutMs))
      << monitor.LinesOf(self);
}

TEST(PlatformTrace, TheLastErrorIsKeptWithAndWithoutAListener) {
  SetLastError(1234);
  Trace(u"nobody listens", 1);
  EXPECT_EQ(GetLastError(), 1234u);
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  // Set only now because starting the monitor makes system calls that may change the last error; a
  // value other than 1234 keeps a leftover from passing.
  SetLastError(4321);
  Trace(u"a monitor listens", 1);
  EXPECT_EQ(GetLastError(), 4321u);
}

TEST(PlatformTrace, ARefusedRegistryWriteIsTraced) {
  HKEY scratch = nullptr;
  // Creates the key or opens one left by an earlier run. Only the handle is closed here; the key
  // itself stays until RegDeleteKeyW at the end.
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kScratchKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &scratch, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(scratch);
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  WinRegistry registry;
  // The handle carries read access only, so both changes below are refused with
  // ERROR_ACCESS_DENIED, the code 5 of the expected lines. "Baloon" need not exist for that.
  RegKey read_only = kNoKey;
  ASSERT_EQ(registry.OpenKey(kCurrentUser, u"Software\\ZANTU trace test", RegAccess::kRead, &read_only),
            reg_status::kSuccess);
  // The number 1 as a DWORD in the registry's little-endian byte order.
  const std::uint8_t one[4] = {1, 0, 0, 0};
  EXPECT_EQ(registry.SetValue(read_only, u"Tray", reg_type::kDword, one, sizeof one), ERROR_ACCESS_DENIED);
  EXPECT_EQ(registry.DeleteValue(read_only, u"Baloon"), ERROR_ACCESS_DENIED);
  registry.CloseKey(read_only);
  RegKey writable = kNoKey;
  ASSERT_EQ(registry.OpenKey(kCurrentUser, u"Software\\ZANTU trace test", RegAccess::kReadWrite, &writable),
            reg_status::kSuccess);
  EXPECT_EQ(registry.DeleteValue(writable, u"absent"), ERROR_FILE_NOT_FOUND);  // the usual case: not traced
  registry.CloseKey(writable);

  const DWORD self = GetCurrentProcessId();
  EXPECT_TRUE(
      monitor.WaitForTrace(self, kRegistrySource, "value \"Tray\" not written (code 5, 0x00000005)", kLineTimeoutMs))
      << monitor.LinesOf(self);
  EXPECT_TRUE(
      monitor.WaitForTrace(self, kRegistrySource, "value \"Baloon\" not deleted (code 5, 0x00000005)", kLineTimeoutMs))
      << monitor.LinesOf(self);
  EXPECT_EQ(monitor.LinesOf(self).find("absent"), std::string::npos) << monitor.LinesOf(self);
  RegDeleteKeyW(HKEY_CURRENT_USER, kScratchKey);
}

class PlainControl final : public SubclassedWindow {};

TEST(PlatformTrace, AControlThatCannotBeAttachedIsTraced) {
  // A hidden static serves as the dialog, since a child can be looked up by its identifier under
  // any parent window.
  const HWND parent = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(parent, nullptr);
  // For a WS_CHILD window the menu argument carries the control identifier, here 1010; 1099 is
  // given to no child, so looking it up fails.
  const HWND child = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 5, 5, parent,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(1010)), nullptr, nullptr);
  ASSERT_NE(child, nullptr);
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  PlainControl missing;
  EXPECT_FALSE(missing.AttachDlgItem(parent, 1099));
  PlainControl attached;
  EXPECT_TRUE(attached.AttachDlgItem(parent, 1010));
  EXPECT_FALSE(attached.AttachDlgItem(parent, 1010));  // already attached
  const DWORD self = GetCurrentProcessId();
  constexpr char kSource[] = "src/platform/win/subclassed_window_win.cpp";
  EXPECT_TRUE(monitor.WaitForTrace(self, kSource, "control 1099 not found in the dialog", kLineTimeoutMs))
      << monitor.LinesOf(self);
  EXPECT_TRUE(monitor.WaitForTrace(self, kSource, "control 1010 not subclassed", kLineTimeoutMs))
      << monitor.LinesOf(self);
  // The subclass is taken off while the window still exists; destroying the parent then destroys
  // the child with it.
  attached.Detach();
  DestroyWindow(parent);
}

TEST(PlatformTrace, TheReportsOutcomeIsTraced) {
  const std::string accepted =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<SendStatisticUserByProductIdWidResponse xmlns=\"" +
      Utf16ToUtf8(settings::kServiceNamespace) + "\"/></soap:Body></soap:Envelope>";
  struct Case {
    std::string answer;
    bool accepted;
    std::string what_start;
  };
  const Case cases[] = {
      {HttpResponse(200, "OK", accepted, "text/xml; charset=utf-8"), true,
       "accepted by the service (code 0, 0x00000000)"},
      {HttpResponse(404, "Not Found", "<html><body>gone</body></html>", "text/html"), false, "not accepted (code "},
  };
  for (const Case& c : cases) {
    // Server, proxy and monitor are made anew for each case, so a line from the first cannot
    // satisfy the second. They go in reverse order, the proxy before the server it points to.
    LoopbackServer server([&](const HttpRequest&, HttpConnection& connection) { connection.Send(c.answer); });
    ScopedSystemProxy proxy(server.port());
    DebugOutputMonitor monitor;
    ASSERT_TRUE(monitor.started());
    EXPECT_EQ(SendInstallationReport(u"Ann", u"", u"US", u"en", u"", kBuiltInNetworkBounds), c.accepted);
    EXPECT_TRUE(WaitForTraceStarting(monitor, "src/stats/installation_report_win.cpp", c.what_start))
        << c.what_start << " in: " << monitor.LinesOf(GetCurrentProcessId());
  }
}

// What the wizard goes on without is traced where it is dropped: a picture
// that is not there, a desktop link that cannot be written.
TEST(PlatformTrace, ResultsDroppedOnPurposeAreTraced) {
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  SmartBitmap picture;
  EXPECT_FALSE(picture.LoadFromResource(nullptr, 32000));
  {
    // Declared before the link object so that COM is still initialised when that object is
    // destroyed.
    const ScopedComApartment com;
    WinDesktopLink desktop(nullptr);
    // The folder does not exist, so saving the link fails; the call's result is not looked at
    // here, and the trace is what shows the failure.
    desktop.CreateShellLink(u"C:\\no such folder\\ZANTU trace test.lnk", u"C:\\windows\\notepad.exe");
  }
  EXPECT_TRUE(WaitForTraceStarting(monitor, "src/controls/smart_bitmap_win.cpp",
                                   "PNG 32000 not found: the picture stays as it was (code "))
      << monitor.LinesOf(GetCurrentProcessId());
  EXPECT_TRUE(
      WaitForTraceStarting(monitor, "src/finish/finish_ports_win.cpp", "the desktop link was not written (code "))
      << monitor.LinesOf(GetCurrentProcessId());
}

TEST(PlatformTrace, TheInstallerTracesAStampThatCouldNotBeMade) {
  // Only the scratch directory is made, not the folder below it, so the copy fails with
  // ERROR_PATH_NOT_FOUND, the code 3 expected below.
  const std::wstring out = MakeScratchDir(L"PlatformTraceStamp") + L"\\no such folder\\out.exe";
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  // The output path contains spaces and must stay quoted to arrive as one argument. The monitor is
  // already running, so early lines are caught.
  ChildProcess child = ChildProcess::Start(InstallerPath(), L"-build \"" + out + L"\" WID=1");
  ASSERT_TRUE(child.started());
  DWORD code = 0;
  // The process must end by itself within 20 seconds; its exit code is fetched but not compared.
  ASSERT_TRUE(child.WaitForExit(20000, &code));
  EXPECT_TRUE(monitor.WaitForTrace(child.id(), "src/app/guide_app_win.cpp",
                                   "the copy could not be made (code 3, 0x00000003)", kLineTimeoutMs))
      << monitor.LinesOf(child.id());
}

TEST(PlatformTrace, TheWizardTracesItsBlockRead) {
  ResetInstallerState();
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  ChildProcess child = ChildProcess::Start(InstallerPath());
  ASSERT_NE(WaitForWizard(child.id()), nullptr);
  EXPECT_TRUE(monitor.WaitForTrace(child.id(), "src/config/distribution_block_win.cpp", "no block: built-in settings",
                                   kLineTimeoutMs))
      << monitor.LinesOf(child.id());
  // The wizard would otherwise stay open waiting for a user, so it is ended by force.
  child.Kill();
}

}  // namespace
}  // namespace zantu::systest
