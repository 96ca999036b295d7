// The real InstallWorker under Wine: signed test packages built by
// tests/fixtures/make_packages.sh, Wine's msiexec and WinTrust, the command
// recorder as the executable kinds, and a stand-in for the wizard dialog.
#include <windows.h>
// After windows.h:
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cctype>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "download_test_window.h"
#include "engine/desktop_win.h"
#include "engine/install_commands.h"
#include "engine/install_messages.h"
#include "engine/install_run.h"
#include "engine/install_worker_win.h"
#include "engine/package_check_win.h"
#include "engine/package_file_win.h"
#include "engine/process_win.h"
#include "engine/worker_dialog_win.h"
#include "platform/utf16.h"
#include "platform/win/wide_win.h"
#include "support/debug_output_monitor.h"
#include "support/installer_test.h"
#include "support/paths.h"
#include "support/process.h"

namespace zantu::systest {
namespace {

// Upper bound for one whole worker run. A single run can start five msiexec processes one after
// another, as the first test below shows, so this has to cover their sum.
constexpr DWORD kWorkerTimeoutMs = 120000;
// The worker has ended when its trace is looked for: the line is there or on its way.
constexpr DWORD kTraceTimeoutMs = 10000;
// Where the worker traces its outcome.
constexpr char kWorkerSource[] = "src/engine/install_worker_win.cpp";
// Both product-signed.msi and product-foreign.msi register under this code, so a product left over
// from one test would satisfy the check of another. SetUp and TearDown therefore both remove it.
constexpr wchar_t kProductCode[] = L"{6A1C4E2B-8F3D-4B57-9E60-2D7C1A9B4F15}";
constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
constexpr std::int32_t kEnglish = 1;
constexpr std::int32_t kFrench = 2;

// On Windows wchar_t and char16_t are both 16 bits wide, so the text is reread, not converted.
// Going through c_str() ends the copy at the first NUL.
std::wstring ToWide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
std::u16string ToU16(const std::wstring& text) { return reinterpret_cast<const char16_t*>(text.c_str()); }

std::wstring PackageSource(const std::wstring& name) { return BuildDir() + L"\\packages\\" + name; }

// The full path keeps the tests' own installs and removals independent of the current folder,
// where one test plants another msiexec.exe.
std::wstring SystemMsiexec() {
  wchar_t folder[MAX_PATH] = {};
  GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder) + L"\\msiexec.exe";
}

// Registered with Windows Installer (the 32-bit view, which a 32-bit
// package and this 32-bit program both use).
bool ProductInstalled(const std::wstring& code) {
  HKEY key = nullptr;
  // The key is the uninstall path with the product code, braces included, appended. A key that
  // cannot be opened for whatever reason counts as not installed.
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(kUninstallKey) + code).c_str(), 0, KEY_READ | KEY_WOW64_32KEY,
                    &key) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(key);
  return true;
}

// A failed ASSERT leaves only this helper and the calling test goes on, which is why
// InstallEarlierEditions checks the registrations again afterwards.
void InstallMsi(const std::wstring& name) {
  ASSERT_EQ(RunToEnd(SystemMsiexec(), L"/package \"" + PackageSource(name) + L"\" /quiet /norestart"), 0) << name;
}
// The exit code is dropped, so a removal that fails shows only in a later ProductInstalled.
void UninstallProduct(const std::wstring& code) { RunToEnd(SystemMsiexec(), L"/uninstall " + code + L" /quiet"); }

std::wstring CommonDesktop() {
  wchar_t folder[MAX_PATH] = {};
  // TRUE creates the folder if it is missing. On failure the buffer stays zeroed and the result is
  // an empty string.
  SHGetSpecialFolderPathW(nullptr, folder, CSIDL_COMMON_DESKTOPDIRECTORY, TRUE);
  return folder;
}

// The real process port, watched: what was started and in which order
// processes ended, and whether the package was still held against writes
// and deletion at each start.
class WatchedProcesses : public ProcessPort {
 public:
  explicit WatchedProcesses(std::wstring package) : package_(std::move(package)) {}

  std::unique_ptr<StartedProcessPort> Start(const ProcessCommand& command) override {
    // Written before the real start, so a command that cannot be started still leaves its line in
    // the journal, with no end line after it.
    journal.push_back("start " + Utf16ToUtf8(command.command_line));
    // The two rights are tried one at a time: a single open asking for both would fail as soon as
    // one of them was denied and would hide that the other was free.
    for (const DWORD access : {static_cast<DWORD>(GENERIC_WRITE), static_cast<DWORD>(DELETE)}) {
      // Sharing everything leaves the other holder's share mode to decide, not the probe's own.
      // OPEN_EXISTING keeps the probe from creating a file; an open that fails for another reason,
      // such as a missing package, also counts as held.
      const HANDLE h = CreateFileW(package_.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, 0, nullptr);
      if (h != INVALID_HANDLE_VALUE) {
        package_was_free = true;
        CloseHandle(h);
      }
    }
    auto process = real_.Start(command);
    if (!process) return nullptr;
    // The number is the 1-based place of the start line in the journal. The first start is entry
    // 1, its end is written as "end 1" in entry 2, and the next start becomes entry 3, so a
    // strictly sequential run has only odd numbers.
    return std::make_unique<Watched>(*this, std::move(process), journal.size());
  }

  std::vector<std::string> journal;
  bool package_was_free = false;

 private:
  class Watched : public StartedProcessPort {
   public:
    // Keeps a reference to the journal's owner, so the WatchedProcesses object must outlive every
    // process it has started.
    Watched(WatchedProcesses& owner, std::unique_ptr<StartedProcessPort> real, std::size_t number)
        : owner_(owner), real_(std::move(real)), number_(number) {}
    WaitResult Wait(std::optional<std::uint32_t> timeout_ms) override {
      const WaitResult result = real_->Wait(timeout_ms);
      // Waits that return anything else are passed on without a line, so polling with a timeout
      // does not fill the journal. Each call that returns kEnded adds one, so a second wait on an
      // ended process would show as a second end.
      if (result == WaitResult::kEnded) owner_.journal.push_back("end " + std::to_string(number_));
      return result;
    }
    std::optional<std::uint32_t> ExitCode() override { return real_->ExitCode(); }

   private:
    WatchedProcesses& owner_;
    std::unique_ptr<StartedProcessPort> real_;
    std::size_t number_;
  };

  std::wstring package_;
  WinProcesses real_;
};

class InstallWorkerTest : public InstallerTest {
 protected:
  static void SetUpTestSuite() {
    // One package stands for the whole set, to report a forgotten build step once and by name.
    ASSERT_TRUE(FileExists(PackageSource(L"product-signed.msi")))
        << "the test packages are missing: run tests/fixtures/make_packages.sh <build folder> first";
  }

  void SetUp() override {
    InstallerTest::SetUp();
    // A destination with blanks, below the scratch folder so each test starts empty.
    folder_ = scratch_ + L"\\Program Files\\ZANTU PC Cleaner Test";
    log_ = scratch_ + L"\\recorder.log";
    SetEnvironmentVariableW(L"ZANTU_RECORDER_LOG", log_.c_str());
    // A null value deletes the variable. Programs the worker starts inherit this process's
    // environment, and TearDown leaves these two alone, so a link or exit code set by one test
    // would otherwise reach the recorder in the next.
    SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK", nullptr);
    SetEnvironmentVariableW(L"ZANTU_RECORDER_EXIT", nullptr);
    link_ = CommonDesktop() + L"\\ZANTU PC Cleaner.lnk";
    DeleteFileW(link_.c_str());
    // Installed products outlive the test process. An aborted run, or RefusedPackageTest, which
    // leaves the earlier editions in place, would otherwise decide what the next test finds.
    for (const wchar_t* code :
         {kProductCode, L"{3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E}", L"{E82F6A14-5C93-4D07-A1B8-3F0E9C26D471}"}) {
      if (ProductInstalled(code)) UninstallProduct(code);
    }
  }
  void TearDown() override {
    if (ProductInstalled(kProductCode)) UninstallProduct(kProductCode);
    DeleteFileW(link_.c_str());
    state_->RemovePackage();
    InstallerTest::TearDown();
  }

  // The package as the download leaves it: written through the held file at
  // PackagePath, which nothing may write by its name.
  void Download(const std::wstring& name) {
    // Only the bytes reach the download state, not the fixture's name. The worker can therefore
    // tell an MSI, a wrapper, a plain executable and a library apart only by their contents.
    const std::string bytes = ReadFileBytes(PackageSource(name));
    ASSERT_FALSE(bytes.empty()) << name;
    ASSERT_EQ(state_->OpenPackageFile(), DownloadState::OpenResult::kOpened);
    ASSERT_EQ(state_->WritePackageFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())),
              DownloadState::WriteResult::kWritten);
    state_->ClosePackageFile();
    // Comes last: if opening or writing fails, the ASSERT has already returned and the download is
    // not marked complete.
    state_->SetDownloadComplete(true);
  }
  std::wstring PackagePath() { return ToWide(state_->PackagePath()); }

  void InstallEarlierEditions() {
    InstallMsi(L"edition_a.msi");
    InstallMsi(L"edition_b.msi");
    ASSERT_TRUE(ProductInstalled(L"{3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E}"));
    ASSERT_TRUE(ProductInstalled(L"{E82F6A14-5C93-4D07-A1B8-3F0E9C26D471}"));
  }
  // True only with both editions present; false means that at least one is gone.
  bool EarlierEditionsInstalled() {
    return ProductInstalled(L"{3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E}") &&
           ProductInstalled(L"{E82F6A14-5C93-4D07-A1B8-3F0E9C26D471}");
  }

  std::uint32_t RunInstallWorker(std::int32_t language = kEnglish) {
    // The publisher is not set here, so the job's default applies. A test that needs another one
    // fills its own InstallJob.
    InstallJob job;
    job.dialog = window_.hwnd();
    job.state = state_;
    job.language = language;
    job.folder = ToU16(folder_);
    std::uint32_t result = 99;
    // EXPECT rather than ASSERT, because gtest's fatal checks need a function that returns void.
    EXPECT_TRUE(window_.RunWorker([&job] { return InstallWorker(job); }, &result, kWorkerTimeoutMs))
        << "the worker did not end";
    return result;
  }

  std::vector<std::string> RecordedLines() {
    std::vector<std::string> lines;
    const std::string text = ReadFileBytes(log_);
    std::size_t start = 0;
    // Only lines closed by a newline count: "a\nb\nc" gives "a" and "b", so a line still being
    // written is left out.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }

  void ExpectDoneWithFullBar() {
    EXPECT_TRUE(window_.message_texts.empty());
    // Comparing whole vectors also fixes the count: exactly one page change and one range message.
    // Of the positions only the first and last are fixed, because those in between depend on how
    // long the installer runs.
    EXPECT_EQ(window_.Values("page"), std::vector<std::int64_t>{5});
    EXPECT_EQ(window_.Values("range"), std::vector<std::int64_t>{140});
    const auto positions = window_.Values("pos");
    // Fatal, since front() and back() below are undefined on an empty vector.
    ASSERT_GE(positions.size(), 2u);
    EXPECT_EQ(positions.front(), 0);
    EXPECT_EQ(positions.back(), 140);
    EXPECT_TRUE(window_.ProgressVisible());
    EXPECT_GE(window_.Count("banner"), 1);
  }

  WorkerTestWindow window_;
  // Shared with each InstallJob, so the package and its path are still there for the test to
  // examine after the worker has ended.
  std::shared_ptr<DownloadState> state_ = CreateDownloadState();
  std::wstring folder_;
  // The recorder creates this file when it runs, so its absence is the proof that no recording
  // program was started.
  std::wstring log_;
  std::wstring link_;
};

// Puts InstallRun together itself instead of calling InstallWorker, so that WatchedProcesses can
// take the place of the process port; the other ports are the real ones.
TEST_F(InstallWorkerTest, SignedMsiRemovesBothEarlierEditionsTwiceThenInstallsIntoTheFolder) {
  InstallEarlierEditions();
  Download(L"product-signed.msi");
  const std::wstring package = PackagePath();
  // An msiexec.exe planted in the current folder must not be the one started.
  ASSERT_TRUE(CopyFileW(PackageSource(L"setup-unsigned.exe").c_str(), (scratch_ + L"\\msiexec.exe").c_str(), FALSE));
  // The current folder belongs to the whole process, so it is put back after the run; later tests
  // would otherwise start in this test's scratch folder.
  wchar_t previous_folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous_folder);
  ASSERT_TRUE(SetCurrentDirectoryW(scratch_.c_str()));

  WatchedProcesses processes(package);
  WinPackages packages;
  WinDesktop desktop;
  WinWorkerDialog dialog(window_.hwnd());
  InstallRun run({packages, processes, desktop, dialog},
                 {ToU16(package), ToU16(folder_), u"ZANTU PC Utilities", kEnglish});
  std::uint32_t result = 99;
  ASSERT_TRUE(window_.RunWorker([&] { return InstallWorkerResult(run.Run()); }, &result, kWorkerTimeoutMs));
  SetCurrentDirectoryW(previous_folder);

  EXPECT_EQ(result, kInstallWorkerDone);
  EXPECT_FALSE(FileExists(log_)) << "the planted msiexec.exe ran";
  ExpectDoneWithFullBar();
  // The command line names msiexec without a path, so the journal cannot tell which msiexec.exe
  // was started. The missing recorder log above settles that. The quotes keep a folder with blanks
  // in one argument.
  const std::string install = "start msiexec /package \"" + Utf16ToUtf8(ToU16(package)) +
                              "\" /quiet /norestart INSTALLDIR=\"" + Utf16ToUtf8(ToU16(folder_)) + "\"";
  // Each end follows its own start directly, so no two installers overlap. The first removal of
  // edition A alone uses the short form, and the package is installed only after the fourth
  // removal has ended.
  EXPECT_EQ(
      processes.journal,
      (std::vector<std::string>{
          "start " + Utf16ToUtf8(EarlierEditionRemoval(kEarlierEditionA, RemovalForm::kShort).command_line), "end 1",
          "start " + Utf16ToUtf8(EarlierEditionRemoval(kEarlierEditionB, RemovalForm::kNoRestart).command_line),
          "end 3",
          "start " + Utf16ToUtf8(EarlierEditionRemoval(kEarlierEditionA, RemovalForm::kNoRestart).command_line),
          "end 5",
          "start " + Utf16ToUtf8(EarlierEditionRemoval(kEarlierEditionB, RemovalForm::kNoRestart).command_line),
          "end 7", install, "end 9"}));
  // Covers all five starts, the removals included, not just the installation.
  EXPECT_FALSE(processes.package_was_free) << "the package could be rewritten or deleted during the installation";
  EXPECT_FALSE(EarlierEditionsInstalled());
  EXPECT_TRUE(ProductInstalled(kProductCode));
  EXPECT_TRUE(FileExists(folder_ + L"\\installed.txt"));
  // After the worker the download state still holds the package; it goes
  // with the end of the run.
  EXPECT_FALSE(DeleteFileW(package.c_str()));
  state_->RemovePackage();
  EXPECT_FALSE(FileExists(package));
}

TEST_F(InstallWorkerTest, MsiWrapperExecutableGetsQuietAndTheFolder) {
  Download(L"wrapper-signed.exe");
  EXPECT_EQ(RunInstallWorker(), kInstallWorkerDone);
  ExpectDoneWithFullBar();
  EXPECT_EQ(RecordedLines(), std::vector<std::string>{"\"" + Utf16ToUtf8(ToU16(PackagePath())) +
                                                      "\" /quiet INSTALLDIR=\"" + Utf16ToUtf8(ToU16(folder_)) + "\""});
}

TEST_F(InstallWorkerTest, PlainExecutableGetsSlashSAndItsDesktopLinkIsRemovedWhileItRuns) {
  Download(L"setup-signed.exe");
  SetEnvironmentVariableW(L"ZANTU_RECORDER_LINK", link_.c_str());
  EXPECT_EQ(RunInstallWorker(), kInstallWorkerDone);
  ExpectDoneWithFullBar();
  // The recorder writes "link deleted" itself, so the link went before the program ended. The file
  // check below could not show when it happened.
  EXPECT_EQ(RecordedLines(),
            (std::vector<std::string>{"\"" + Utf16ToUtf8(ToU16(PackagePath())) + "\" /S", "link deleted"}));
  EXPECT_FALSE(FileExists(link_));
}

TEST_F(InstallWorkerTest, FailingMsiShowsTheExitCodeAndNoPage5) {
  Download(L"failing-signed.msi");
  EXPECT_EQ(RunInstallWorker(), kInstallWorkerNotDone);
  // 1603 is Windows Installer's code for a fatal error during installation; the message must carry
  // msiexec's own exit code.
  EXPECT_EQ(window_.message_texts,
            std::vector<std::wstring>{ToWide(InstallMessageText(InstallMessage::kInstallerFailed, kEnglish, 1603))});
  EXPECT_TRUE(window_.Values("page").empty());
  EXPECT_EQ(window_.Values("failed"), std::vector<std::int64_t>{kInstallWorkerPage});
  EXPECT_TRUE(window_.ProgressVisible());
}

TEST_F(InstallWorkerTest, ExecutableThatFailsReportsItsCodeInTheCurrentLanguage) {
  Download(L"setup-signed.exe");
  // The same package succeeds without this variable, so the exit code alone makes the difference.
  // French shows that the job's language reaches the message.
  SetEnvironmentVariableW(L"ZANTU_RECORDER_EXIT", L"1602");
  EXPECT_EQ(RunInstallWorker(kFrench), kInstallWorkerNotDone);
  EXPECT_EQ(window_.message_texts,
            std::vector<std::wstring>{ToWide(InstallMessageText(InstallMessage::kInstallerFailed, kFrench, 1602))});
  EXPECT_TRUE(window_.Values("page").empty());
}

TEST_F(InstallWorkerTest, AnInstallationIsTraced) {
  Download(L"wrapper-signed.exe");
  // Started before the worker because debug output is not kept for a listener that comes later.
  // The output of all processes arrives there, hence the search by this process's id.
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  EXPECT_EQ(RunInstallWorker(), kInstallWorkerDone);
  const DWORD self = GetCurrentProcessId();
  EXPECT_TRUE(monitor.WaitForTrace(self, kWorkerSource, "installed", kTraceTimeoutMs)) << monitor.LinesOf(self);
}

TEST_F(InstallWorkerTest, AFailedInstallerIsTraced) {
  Download(L"setup-signed.exe");
  SetEnvironmentVariableW(L"ZANTU_RECORDER_EXIT", L"1602");
  DebugOutputMonitor monitor;
  ASSERT_TRUE(monitor.started());
  EXPECT_EQ(RunInstallWorker(), kInstallWorkerNotDone);
  const DWORD self = GetCurrentProcessId();
  EXPECT_TRUE(monitor.WaitForTrace(self, kWorkerSource, "installer failed", kTraceTimeoutMs)) << monitor.LinesOf(self);
}

// The worker's own current folder (the installer's is the download folder
// until it leaves it) holds zphantom.dll, a name that exists nowhere else,
// which both package programs load by bare name: they start in the package's
// private folder, so neither finds it.
TEST_F(InstallWorkerTest, PackageProgramsDoNotStartInTheCurrentFolder) {
  const std::wstring marker = scratch_ + L"\\planted.txt";
  ASSERT_TRUE(
      CopyFileW((BuildDir() + L"\\planted\\zphantom.dll").c_str(), (scratch_ + L"\\zphantom.dll").c_str(), FALSE));
  SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", marker.c_str());
  wchar_t previous_folder[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous_folder);
  ASSERT_TRUE(SetCurrentDirectoryW(scratch_.c_str()));
  for (const wchar_t* package : {L"setup-signed.exe", L"wrapper-signed.exe"}) {
    // The second round downloads again through the same state object, over the package of the
    // first.
    Download(package);
    EXPECT_EQ(RunInstallWorker(), kInstallWorkerDone);
  }
  SetCurrentDirectoryW(previous_folder);
  // SetUp does not reset this variable, so it is cleared here.
  SetEnvironmentVariableW(L"ZANTU_PLANTED_MARKER", nullptr);
  // Without this check the empty marker below would prove nothing: it would be just as empty if
  // neither program had run. One command line is expected from each.
  EXPECT_EQ(RecordedLines().size(), 2u) << "the packages did not run";
  EXPECT_EQ(ReadFileBytes(marker), "") << "a package program loaded the DLL from the current folder";
}

TEST_F(InstallWorkerTest, SignedFileThatIsNoProgramCannotBeStarted) {
  Download(L"library-signed.dll");
  EXPECT_EQ(RunInstallWorker(), kInstallWorkerNotDone);
  // The library is signed and passes the package check, so the message is the one for a failed
  // start, not for a refusal. Unlike after a failing installer, the progress bar is hidden again.
  EXPECT_EQ(window_.message_texts,
            std::vector<std::wstring>{ToWide(InstallMessageText(InstallMessage::kCannotStart, kEnglish))});
  EXPECT_TRUE(window_.Values("page").empty());
  EXPECT_FALSE(window_.ProgressVisible());
}

TEST_F(InstallWorkerTest, ForeignSignerIsAcceptedOnlyWhenNoPublisherIsSet) {
  // The refusal of product-foreign.msi below comes from the common name check
  // alone: WinVerifyTrust under Wine accepts the untrusted test root.
  Download(L"product-foreign.msi");
  // Filled by hand because RunInstallWorker leaves the publisher at its default. No folder is
  // given either, so only the registration is checked, not the place of the files.
  InstallJob job;
  job.dialog = window_.hwnd();
  job.state = state_;
  job.language = kEnglish;
  job.trusted_publisher = u"";
  std::uint32_t result = 99;
  ASSERT_TRUE(window_.RunWorker([&job] { return InstallWorker(job); }, &result, kWorkerTimeoutMs));
  EXPECT_EQ(result, kInstallWorkerDone);
  ExpectDoneWithFullBar();
  EXPECT_TRUE(ProductInstalled(kProductCode));
}

// Packages the check refuses: nothing is removed, nothing is started.
class RefusedPackageTest : public InstallWorkerTest, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(RefusedPackageTest, NothingIsRemovedOrStarted) {
  // Installed first so that a removal started before the check would be noticed.
  InstallEarlierEditions();
  Download(GetParam());
  EXPECT_EQ(RunInstallWorker(kFrench), kInstallWorkerNotDone);
  EXPECT_EQ(window_.message_texts,
            std::vector<std::wstring>{ToWide(InstallMessageText(InstallMessage::kPackageRefused, kFrench))});
  EXPECT_TRUE(EarlierEditionsInstalled());
  // The two checks complement each other: this one would reveal a started MSI, the recorder log a
  // started executable.
  EXPECT_FALSE(ProductInstalled(kProductCode));
  EXPECT_FALSE(FileExists(log_)) << "the package was started";
  EXPECT_TRUE(window_.Values("page").empty());
  // No range message means that the progress bar was never set up: the refusal comes before that
  // step.
  EXPECT_TRUE(window_.Values("range").empty());
  EXPECT_EQ(window_.Count("banner"), 1);
}

INSTANTIATE_TEST_SUITE_P(Packages, RefusedPackageTest,
                         ::testing::Values(L"product-unsigned.msi", L"product-foreign.msi", L"setup-unsigned.exe",
                                           L"setup-tampered.exe"),
                         [](const auto& info) {
                           std::string name;
                           // gtest allows only letters, digits and underscores in test names, so
                           // "setup-tampered.exe" becomes "setup_tampered_exe". Names must also
                           // stay distinct after this, and plain ASCII, since isalnum is undefined
                           // for values beyond unsigned char.
                           for (const wchar_t* c = info.param; *c; ++c) name += std::isalnum(*c) ? char(*c) : '_';
                           return name;
                         });

}  // namespace
}  // namespace zantu::systest
