#pragma once
// Shared by the finish tests: one loopback server that serves the package and
// stands in for the statistics service, the system proxy pointed at it (so
// the installer's built-in service address reaches it unchanged), the shell's
// http handler replaced by the command recorder, and a wizard driven through
// a real installation up to the contact page. After the wizard has ended, the
// outcome of the finish is read back in one record so that runs can be
// compared as a whole.
//
// The wizard is started from a download folder of its own, as a user starts
// it, and in every test programs are planted where a hostile value would have
// the elevated installer start them (and, where a test asks, a DLL that a
// child started in the download folder would load): none may ever record
// that it ran.
#include "wizard_session.h"
// After windows.h:
#include <shobjidl.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "support/hostile_service.h"
#include "support/http_handler.h"
#include "support/internet_settings.h"
#include "support/shell_link_reader.h"

namespace zantu::systest::finish {

using namespace zantu::systest::wizard;

inline constexpr char kServicePath[] = "/ServiceInstallation.asmx";
// The product code of tests/fixtures/msi/demo_product.wxs, which installs the
// stand-in "ZANTU PC Cleaner.exe" and registers "ZANTU PC Cleaner" (a wizard
// started while it is installed opens on the already-installed page).
inline constexpr wchar_t kDemoProductCode[] = L"{2D6F8A13-4C5E-4B79-8A02-6E1F3C9D7B54}";
inline constexpr wchar_t kDemoPackage[] = L"demo-product-signed.msi";
// tests/fixtures/msi/product.wxs: installs only installed.txt.
inline constexpr wchar_t kPackageWithoutProduct[] = L"product-signed.msi";
inline constexpr wchar_t kStandInClass[] = L"ZantuStandInProduct";
inline constexpr wchar_t kStandInTitle[] = L"ZANTU PC Cleaner";
inline constexpr wchar_t kRunOnceValue[] = L"ZANTU PC Cleaner Windows service";
inline constexpr wchar_t kRecorderLogVariable[] = L"ZANTU_RECORDER_LOG";
inline constexpr DWORD kInstallTimeoutMs = 120000;
inline constexpr char kDefaultThankYou[] = "http://www.zantu.example/thankyou.aspx";
inline constexpr wchar_t kPlantedMarkerVariable[] = L"ZANTU_PLANTED_MARKER";

// Where the planted programs lie. The download folder is
// C:\users\Public\Downloads\zantu-<test>, so that from there
// "www.\&lang=\..\..\..\..\..\..\..\users\Public\evil2.exe", taken for a path,
// names kPlantedByPath.
inline constexpr wchar_t kPublicDownloads[] = L"C:\\users\\Public\\Downloads";
inline constexpr wchar_t kPlantedByPath[] = L"C:\\users\\Public\\evil2.exe";
inline constexpr wchar_t kPlantedProductFolder[] = L"C:\\users\\Public\\evilprod";
// "..\evilprod" from the download folder.
inline constexpr wchar_t kPlantedRelativeProductFolder[] = L"C:\\users\\Public\\Downloads\\evilprod";
// In the download folder: a program the shell finds by the name
// "www.evil.exe&lang=.exe", and (PlantPhantomDll) a DLL every program started
// there would load.
inline constexpr wchar_t kPlantedInStartFolder[] = L"www.evil.exe&lang=.exe";
inline constexpr wchar_t kPhantomDll[] = L"zphantom.dll";

// The path of a request target, which arrives absolute through a proxy
// ("http://host:80/path") and as a plain path otherwise.
inline std::string TargetPath(const std::string& target) {
  constexpr std::string_view kScheme = "http://";
  if (target.rfind(kScheme, 0) != 0) return target;
  const std::size_t slash = target.find('/', kScheme.size());
  return slash == std::string::npos ? std::string("/") : target.substr(slash);
}

// Answers the package path with the package and the service path with the
// raw answer set for it; anything else with 404. Every request is recorded.
class FinishServer {
 public:
  FinishServer() : server_([this](const HttpRequest& request, HttpConnection& c) { Answer(request, c); }) {}

  void SetPackage(std::string bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    package_ = std::move(bytes);
  }
  // The whole answer of the service: status line, headers and body.
  void SetServiceAnswer(std::string raw) {
    std::lock_guard<std::mutex> lock(mutex_);
    service_answer_ = std::move(raw);
  }
  // How the service answers: as set above, or in one of the hostile ways.
  void SetServiceHostility(Hostility hostility) {
    std::lock_guard<std::mutex> lock(mutex_);
    hostility_ = hostility;
  }
  std::uint16_t port() const { return server_.port(); }
  std::string BaseUrl() const { return server_.BaseUrl(); }
  std::wstring PackageAddress() const {
    const std::string url = server_.BaseUrl() + kPackageTarget;
    return std::wstring(url.begin(), url.end());
  }
  // The requests whose target names that path, in the order received.
  std::vector<HttpRequest> RequestsFor(const std::string& path) const {
    std::vector<HttpRequest> found;
    for (const HttpRequest& request : server_.requests())
      if (TargetPath(request.target) == path) found.push_back(request);
    return found;
  }
  std::vector<HttpRequest> ReportRequests() const { return RequestsFor(kServicePath); }

 private:
  void Answer(const HttpRequest& request, HttpConnection& connection) {
    const std::string path = TargetPath(request.target);
    std::string answer;
    Hostility hostility = Hostility::kNone;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (path == kPackageTarget) {
        answer = HttpResponse(200, "OK", package_);
      } else if (path == kServicePath) {
        answer = service_answer_;
        hostility = hostility_;
      } else {
        answer = HttpResponse(404, "Not Found", "", "text/plain");
      }
    }
    AnswerHostile(hostility, answer, connection);
  }

  mutable std::mutex mutex_;
  std::string package_;
  std::string service_answer_;
  Hostility hostility_ = Hostility::kNone;
  LoopbackServer server_;  // last: its threads end before the answers go
};

// The stand-in product's window (any process), or null.
inline HWND StandInWindow() { return FindWindowW(kStandInClass, kStandInTitle); }

// Ends every running stand-in product, found by its window, by process handle.
inline void KillStandInProducts() {
  constexpr int kMostInstances = 16;
  constexpr DWORD kEndTimeoutMs = 10000;
  for (int i = 0; i < kMostInstances; ++i) {
    const HWND window = StandInWindow();
    if (!window) return;
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    const HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
    if (!process) return;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kEndTimeoutMs);
    CloseHandle(process);
    WaitUntil([&] { return !IsWindow(window); });
  }
}

inline void UninstallProduct(const std::wstring& code) {
  if (ProductInstalled(code)) RunToEnd(SystemMsiexec(), L"/uninstall " + code + L" /quiet");
}

// The addresses the recorder was started with, one per line of its log: the
// last double-quoted argument of each recorded command line.
inline std::vector<std::string> RecordedAddresses(const std::string& log) {
  std::vector<std::string> addresses;
  std::size_t start = 0;
  while (start < log.size()) {
    std::size_t end = log.find('\n', start);
    if (end == std::string::npos) break;  // a line still being written
    std::string line = log.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 2 && line.back() == '"') {
      const std::size_t open = line.rfind('"', line.size() - 2);
      if (open != std::string::npos) line = line.substr(open + 1, line.size() - open - 2);
    }
    addresses.push_back(line);
  }
  return addresses;
}

// What the finish leaves behind, read after the wizard has ended.
struct FinishOutcome {
  DWORD exit_code = 0;
  std::wstring link_target;  // empty when there is no desktop link
  std::optional<std::wstring> run_once;
  std::optional<DWORD> baloon;
  std::optional<DWORD> language;
  std::optional<std::wstring> install_folder;
  std::vector<std::string> opened;     // addresses handed to the shell's http handler
  std::wstring product_command_line;   // as the started product recorded it; empty when not started
  bool product_window_stored = false;  // "hwnd" names the stand-in's window
  bool product_topmost = false;
  std::string planted;  // what the planted programs and DLL recorded: never anything

  bool operator==(const FinishOutcome&) const = default;
};

inline void PrintTo(const FinishOutcome& o, std::ostream* out) {
  const auto text = [](const std::optional<std::wstring>& s) { return s ? "\"" + Narrow(*s) + "\"" : "(none)"; };
  const auto number = [](const std::optional<DWORD>& n) { return n ? std::to_string(*n) : std::string("(none)"); };
  *out << "{exit " << o.exit_code << ", link \"" << Narrow(o.link_target) << "\", RunOnce " << text(o.run_once)
       << ", Baloon " << number(o.baloon) << ", Language " << number(o.language) << ", installfolder "
       << text(o.install_folder) << ", opened [";
  for (const std::string& address : o.opened) *out << " \"" << address << "\"";
  *out << " ], product \"" << Narrow(o.product_command_line) << "\", hwnd stored " << o.product_window_stored
       << ", topmost " << o.product_topmost << ", planted \"" << o.planted << "\"}";
}

// Each test, besides what InstallerTest does: no product installed, no
// stand-in running, the proxy and the http handler pointed at this test's
// server and recorder (and put back afterwards), the destination folder in
// the scratch folder.
class FinishTest : public InstallerTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    InstallerTest::SetUp();
    folder_ = scratch_ + L"\\Program Files With Blanks\\ZANTU PC Cleaner";
    log_ = scratch_ + L"\\opened.txt";
    CreateDirectoryW(kPublicDownloads, nullptr);
    downloads_ = MakeFreshDir(std::wstring(kPublicDownloads) + L"\\zantu-" + CurrentTestName());
    planted_marker_ = scratch_ + L"\\planted.txt";
    ResetRun();
    Plant();
    SetEnvironmentVariableW(kRecorderLogVariable, log_.c_str());
    SetEnvironmentVariableW(kPlantedMarkerVariable, planted_marker_.c_str());
    // Every scheme the finish may open goes to the recorder.
    for (const wchar_t* scheme : {L"http", L"https", L"ftp"}) {
      handlers_.push_back(
          std::make_unique<ScopedHttpHandler>(L"\"" + FixturePath(L"command_recorder.exe") + L"\" \"%1\"", scheme));
      ASSERT_TRUE(handlers_.back()->registered()) << Narrow(scheme);
    }
    proxy_.emplace(server_.port());
  }

  void TearDown() override {
    ResetRun();
    proxy_.reset();
    handlers_.clear();
    SetEnvironmentVariableW(kRecorderLogVariable, nullptr);
    SetEnvironmentVariableW(kPlantedMarkerVariable, nullptr);
    EXPECT_EQ(PlantedRecord(), "") << "a planted program or DLL ran";
    RemovePlants();
    InstallerTest::TearDown();
    CoUninitialize();
  }

  // The planted programs and the phantom DLL in their places.
  void Plant() {
    const std::wstring program = FixturePath(L"planted_program.exe");
    for (const std::wstring& folder :
         {std::wstring(kPlantedProductFolder), std::wstring(kPlantedRelativeProductFolder)}) {
      CreateDirectoryW(folder.c_str(), nullptr);
      ASSERT_TRUE(CopyFileW(program.c_str(), (folder + L"\\ZANTU PC Cleaner.exe").c_str(), FALSE));
    }
    ASSERT_TRUE(CopyFileW(program.c_str(), kPlantedByPath, FALSE));
    ASSERT_TRUE(CopyFileW(program.c_str(), (downloads_ + L"\\" + kPlantedInStartFolder).c_str(), FALSE));
  }
  // The DLL that every program started in the download folder would load.
  void PlantPhantomDll() {
    ASSERT_TRUE(CopyFileW((BuildDir() + L"\\planted\\" + kPhantomDll).c_str(),
                          (downloads_ + L"\\" + kPhantomDll).c_str(), FALSE));
  }
  void RemovePlants() {
    DeleteFolder(kPlantedProductFolder);
    DeleteFolder(kPlantedRelativeProductFolder);
    DeleteFileW(kPlantedByPath);
    DeleteFolder(downloads_);
  }
  // The marker's lines (UTF-16), as narrow text.
  std::string PlantedRecord() const {
    const std::string bytes = ReadFileBytes(planted_marker_);
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::copy_n(bytes.data(), text.size() * sizeof(wchar_t), reinterpret_cast<char*>(text.data()));
    return Narrow(text);
  }

  // Back to where a run starts: no wizard or stand-in running, no product
  // installed, no settings key, no link or start-up entry, nothing recorded.
  // The stand-in ends before the reset: it writes its window to the key.
  void ResetRun() {
    wizard_.Kill();
    KillStandInProducts();
    UninstallProduct(kDemoProductCode);
    UninstallProduct(kTestProductCode);
    ResetInstallerState();
    DeleteFileW(log_.c_str());
  }

  // Serves the package; false (with a failure) when it is missing.
  bool ServePackage(const std::wstring& package) {
    const std::string bytes = ReadFileBytes(PackageSource(package));
    if (bytes.empty()) {
      ADD_FAILURE() << "the test packages are missing: run tests/fixtures/make_packages.sh and "
                       "tests/fixtures/make_demo_product.sh first";
      return false;
    }
    server_.SetPackage(bytes);
    return true;
  }

  // A copy in the download folder stamped with DOWNLOAD_LINK of this test's
  // server and the other entries, serving that package; empty on failure.
  std::wstring StampCopy(const std::wstring& package, const std::vector<std::wstring>& entries = {},
                         const std::wstring& name = L"finish") {
    if (!ServePackage(package)) return {};
    std::vector<std::wstring> all = {L"DOWNLOAD_LINK=" + server_.PackageAddress()};
    all.insert(all.end(), entries.begin(), entries.end());
    const std::wstring copy = StampedCopy(downloads_, name, all);
    if (copy.empty()) ADD_FAILURE() << "the copy could not be stamped";
    return copy;
  }

  // A copy stamped as StampCopy does, started and shown on the language page.
  HWND StartWizard(const std::wstring& package, const std::vector<std::wstring>& entries = {}) {
    const std::wstring copy = StampCopy(package, entries);
    return copy.empty() ? nullptr : StartCopy(copy);
  }

  // The copy started from the download folder, as a user starts it, and shown
  // on the language page.
  HWND StartCopy(const std::wstring& copy) {
    wizard_ = ChildProcess::Start(copy, L"", downloads_);
    HWND dialog = WaitForWizard(wizard_.id());
    if (!dialog || !WaitForPage(dialog, 1)) {
      ADD_FAILURE() << "no language page";
      return nullptr;
    }
    return dialog;
  }

  // The language button, the download, the destination folder typed on the
  // licence page, the installation: true on the options page.
  bool InstallToOptionsPage(HWND dialog, int language_button) {
    ClickControl(dialog, language_button);
    if (!WaitForPage(dialog, 3)) {
      ADD_FAILURE() << "no licence page; shown " << ShownPage(dialog);
      return false;
    }
    SetText(GetDlgItem(dialog, IDC_FOLDER), folder_);
    ClickControl(dialog, IDC_NEXT);
    if (!WaitForPage(dialog, 5, kInstallTimeoutMs)) {
      ADD_FAILURE() << "no options page; shown " << ShownPage(dialog);
      return false;
    }
    return true;
  }

  // Start to contact page with the options as they come (all checked).
  HWND StartToContactPage(const std::wstring& package, int language_button,
                          const std::vector<std::wstring>& entries = {}) {
    HWND dialog = StartWizard(package, entries);
    if (!dialog || !InstallToOptionsPage(dialog, language_button) || !ToContactPage(dialog)) return nullptr;
    return dialog;
  }

  bool ToContactPage(HWND dialog) {
    ClickControl(dialog, IDC_NEXT);
    if (WaitForPage(dialog, 6)) return true;
    ADD_FAILURE() << "no contact page; shown " << ShownPage(dialog);
    return false;
  }

  static void TypeContact(HWND dialog, const std::wstring& name, const std::wstring& email) {
    SetText(GetDlgItem(dialog, IDC_NAME), name);
    SetText(GetDlgItem(dialog, IDC_EMAIL), email);
  }

  // "Finish" on the contact page; the time is kept for FinishMilliseconds.
  void Finish(HWND dialog) {
    finish_tick_ = GetTickCount64();
    ClickControl(dialog, IDC_NEXT);
  }
  // From Finish to the end of the wizard's process (after WaitForOutcome).
  ULONGLONG FinishMilliseconds() const { return end_tick_ - finish_tick_; }

  std::wstring ProductExecutable() const { return folder_ + L"\\ZANTU PC Cleaner.exe"; }

  // Waits for the wizard's end, then reads what the finish left behind. The
  // thank-you page is opened before the product starts, but the recorder runs
  // on its own: its line is waited for.
  FinishOutcome WaitForOutcome() {
    FinishOutcome outcome;
    if (!wizard_.WaitForExit(kDefaultTimeoutMs, &outcome.exit_code)) {
      ADD_FAILURE() << "the wizard did not end";
      outcome.exit_code = STILL_ACTIVE;
      return outcome;
    }
    end_tick_ = GetTickCount64();
    const std::wstring link = CommonDesktopLink();
    if (FileExists(link)) {
      outcome.link_target = LinkTarget(link);
      if (outcome.link_target.empty()) outcome.link_target = L"(unreadable link)";
    }
    outcome.run_once = ReadString(HKEY_CURRENT_USER, kRunOnceKey, kRunOnceValue);
    outcome.baloon = ReadDword(HKEY_CURRENT_USER, kProductKey, L"Baloon");
    outcome.language = ReadDword(HKEY_CURRENT_USER, kProductKey, L"Language");
    outcome.install_folder = ReadString(HKEY_CURRENT_USER, kProductKey, L"installfolder");
    // The thank-you page's line: a package program records its own lines in
    // the same log.
    WaitUntil([&] {
      for (const std::string& address : RecordedAddresses(ReadFileBytes(log_)))
        if (address.rfind("http", 0) == 0 || address.rfind("ftp://", 0) == 0) return true;
      return false;
    });
    outcome.opened = RecordedAddresses(ReadFileBytes(log_));
    const std::string record = ReadFileBytes(ProductExecutable() + L".started.txt");
    outcome.product_command_line.assign(reinterpret_cast<const wchar_t*>(record.data()),
                                        record.size() / sizeof(wchar_t));
    // Windows' ShellExecute may end the command line with a blank.
    while (!outcome.product_command_line.empty() && outcome.product_command_line.back() == L' ')
      outcome.product_command_line.pop_back();
    const HWND window = StandInWindow();
    const std::optional<DWORD> stored = ReadDword(HKEY_CURRENT_USER, kProductKey, L"hwnd");
    outcome.product_window_stored =
        window != nullptr && stored && *stored == static_cast<DWORD>(reinterpret_cast<UINT_PTR>(window));
    outcome.product_topmost = window != nullptr && (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    outcome.planted = PlantedRecord();
    return outcome;
  }

  // The outcome of a finish with every option checked, the product started
  // and brought to the top, and the one address opened.
  FinishOutcome Expected(DWORD language, const std::string& opened) const {
    FinishOutcome outcome;
    outcome.link_target = ProductExecutable();
    outcome.run_once = L"\"" + ProductExecutable() + L"\" -h";
    outcome.baloon = 1;
    outcome.language = language;
    outcome.install_folder = folder_;
    outcome.opened = {opened};
    outcome.product_command_line = L"\"" + ProductExecutable() + L"\"";
    outcome.product_window_stored = true;
    outcome.product_topmost = true;
    return outcome;
  }

  FinishServer server_;
  std::optional<ScopedSystemProxy> proxy_;
  std::vector<std::unique_ptr<ScopedHttpHandler>> handlers_;
  std::wstring folder_;
  std::wstring log_;
  std::wstring downloads_;  // the folder the wizard is started from
  std::wstring planted_marker_;
  ULONGLONG finish_tick_ = 0;
  ULONGLONG end_tick_ = 0;
};

}  // namespace zantu::systest::finish
