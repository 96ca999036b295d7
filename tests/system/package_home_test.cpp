// The package's home in the user's temporary folder, attacked by code of the
// same user (this program): the elevated installer must never write, through
// the package's name, into a file that name was made to lead to, and nothing
// of the package may stay behind when the program ends.
#include "wizard_session.h"
// After windows.h:
#include <aclapi.h>
#include <sddl.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <span>

#include "engine/package_file_win.h"
#include "platform/win/wide_win.h"

namespace zantu::systest::wizard {
namespace {

std::wstring ToWide(const std::u16string& text) { return Wide(text); }
std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool WriteFileBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

// What the same-user attacker of the issue does on page 3: delete the package
// and put a hard link to another file under its name. True when it got there.
bool RedirectByHardLink(const std::wstring& package, const std::wstring& victim) {
  return DeleteFileW(package.c_str()) && CreateHardLinkW(package.c_str(), victim.c_str(), nullptr);
}

bool RunningOnWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

std::wstring OwnUserSid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  alignas(TOKEN_USER) unsigned char buffer[256] = {};
  DWORD size = 0;
  std::wstring text;
  LPWSTR sid = nullptr;
  if (GetTokenInformation(token, TokenUser, buffer, sizeof buffer, &size) &&
      ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, &sid)) {
    text = sid;
    LocalFree(sid);
  }
  CloseHandle(token);
  return text;
}

constexpr wchar_t kAdministrators[] = L"S-1-5-32-544";
constexpr wchar_t kSystem[] = L"S-1-5-18";

struct Ace {
  std::wstring sid;
  BYTE type;
  ACCESS_MASK mask;
};

// A descriptor's DACL: its entries, whether it is protected from inheriting
// its parent's, and its SDDL text.
struct Dacl {
  std::vector<Ace> aces;
  bool protected_dacl = false;
  std::string sddl;
};

Dacl DaclOf(PSECURITY_DESCRIPTOR descriptor) {
  Dacl read;
  LPWSTR text = nullptr;
  if (ConvertSecurityDescriptorToStringSecurityDescriptorW(descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                           &text, nullptr)) {
    read.sddl = Narrow(text);
    LocalFree(text);
  }
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  if (GetSecurityDescriptorControl(descriptor, &control, &revision))
    read.protected_dacl = (control & SE_DACL_PROTECTED) != 0;
  BOOL present = FALSE, defaulted = FALSE;
  PACL dacl = nullptr;
  if (!GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) || !present || !dacl) return read;
  for (DWORD i = 0; i < dacl->AceCount; ++i) {
    void* entry = nullptr;
    if (!GetAce(dacl, i, &entry)) continue;
    const auto* header = static_cast<const ACE_HEADER*>(entry);
    // Allowed and denied entries share this layout; a file's DACL holds no
    // other kind.
    const auto* ace = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
    LPWSTR sid = nullptr;
    if (ConvertSidToStringSidW(const_cast<PSID>(static_cast<const void*>(&ace->SidStart)), &sid)) {
      read.aces.push_back({sid, header->AceType, ace->Mask});
      LocalFree(sid);
    }
  }
  return read;
}

// The folder's DACL as read back.
Dacl ReadBackDacl(const std::wstring& folder) {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                            nullptr, &descriptor) != ERROR_SUCCESS) {
    return {};
  }
  Dacl read = DaclOf(descriptor);
  LocalFree(descriptor);
  return read;
}

// The DACL the package's folder is made with.
Dacl RequestedDacl() {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kPackageFolderSecurity, SDDL_REVISION_1, &descriptor,
                                                            nullptr)) {
    return {};
  }
  Dacl requested = DaclOf(descriptor);
  LocalFree(descriptor);
  return requested;
}

bool FullAccess(const Ace& ace) {
  return ace.type == ACCESS_ALLOWED_ACE_TYPE && (ace.mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS;
}

// Full access for each of `full`; anyone else but `also` (when given) is at
// most denied.
void ExpectLetIn(const Dacl& dacl, const std::vector<std::wstring>& full, const std::wstring& also, const char* what) {
  for (const std::wstring& sid : full)
    EXPECT_TRUE(std::any_of(dacl.aces.begin(), dacl.aces.end(),
                            [&](const Ace& ace) { return ace.sid == sid && FullAccess(ace); }))
        << what << ": no full access for " << Narrow(sid) << " in " << dacl.sddl;
  for (const Ace& ace : dacl.aces) {
    const bool named = std::find(full.begin(), full.end(), ace.sid) != full.end() || (!also.empty() && ace.sid == also);
    EXPECT_TRUE(named || ace.type == ACCESS_DENIED_ACE_TYPE)
        << what << ": " << Narrow(ace.sid) << " is let in: " << dacl.sddl;
  }
}

// Administrators and SYSTEM with full access, and nobody else. Wine keeps no
// descriptor for files and builds one from the Unix mode when asked: the user
// for the owner's bits, everyone for the others' and SYSTEM always with full
// access, so Administrators never show there. Under Wine the folder read back
// must then let in nobody but SYSTEM and the user (the others' bits are
// clear), and the descriptor the folder is made with is checked as well.
void ExpectOnlyAdministratorsAndSystem(const std::wstring& folder) {
  const Dacl read_back = ReadBackDacl(folder);
  std::cout << "the package folder's descriptor, read back: " << read_back.sddl << "\n";
  ASSERT_FALSE(read_back.aces.empty()) << "no descriptor read back";
  if (RunningOnWine())
    ExpectLetIn(read_back, {kSystem}, OwnUserSid(), "read back under Wine");
  else
    ExpectLetIn(read_back, {kAdministrators, kSystem}, L"", "read back");
  const Dacl requested = RequestedDacl();
  EXPECT_TRUE(requested.protected_dacl) << "made with a descriptor that inherits: " << requested.sddl;
  ExpectLetIn(requested, {kAdministrators, kSystem}, L"", "made with");
}

class PackageHomeTest : public InstallerTest {
 protected:
  HWND StartServed(PackageServer& server) {
    const std::wstring copy = StampedInstaller(scratch_, L"home", L"DOWNLOAD_LINK=" + server.Address());
    if (copy.empty()) return nullptr;
    caption_ = BaseName(copy);
    wizard_ = ChildProcess::Start(copy);
    return wizard_.started() ? WaitForWizard(wizard_.id()) : nullptr;
  }

  std::wstring caption_;
};

// From its creation on, the file can be neither deleted, renamed, replaced by
// a link nor written by anyone else, nor can its folder be moved; the
// installer can read it, and each transfer starts it afresh.
TEST_F(PackageHomeTest, TheHeldFileCannotBeRedirectedFromItsCreationOn) {
  WinPackageFile files;
  const std::optional<std::u16string> made = files.CreatePackageFile(u"ZANTU");
  ASSERT_TRUE(made) << Narrow(ToWide(files.LastError().text));
  const std::wstring path = ToWide(*made);
  const std::wstring folder = FolderOf(path);
  EXPECT_NE(folder.find(L"\\ZANTU-"), std::wstring::npos) << Narrow(path);
  EXPECT_EQ(path.substr(folder.size() + 1, 3), L"ZAN");
  const std::wstring victim = scratch_ + L"\\victim.txt";
  ASSERT_TRUE(WriteFileBytes(victim, "victim"));

  const auto attack = [&] {
    EXPECT_FALSE(DeleteFileW(path.c_str()));
    EXPECT_FALSE(RedirectByHardLink(path, victim));
    EXPECT_FALSE(MoveFileW(path.c_str(), (scratch_ + L"\\moved.tmp").c_str()));
    EXPECT_FALSE(MoveFileW(folder.c_str(), (folder + L"-moved").c_str()));
    EXPECT_FALSE(RemoveDirectoryW(folder.c_str()));
    HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_EQ(writer, INVALID_HANDLE_VALUE) << "opened for writing by its name";
    if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
  };
  attack();  // at creation
  ExpectOnlyAdministratorsAndSystem(folder);

  ASSERT_TRUE(files.BeginWriting());
  attack();  // during a transfer
  ASSERT_TRUE(files.Write(Bytes("first transfer")));
  files.EndWriting();
  attack();  // between transfers, while the installer would read it
  EXPECT_EQ(ReadFileBytes(path), "first transfer");
  ASSERT_TRUE(files.BeginWriting());
  ASSERT_TRUE(files.Write(Bytes("again")));
  files.EndWriting();
  EXPECT_EQ(ReadFileBytes(path), "again");
  EXPECT_EQ(ReadFileBytes(victim), "victim");

  EXPECT_TRUE(files.Delete());
  EXPECT_FALSE(FileExists(path));
  EXPECT_FALSE(FileExists(folder));
}

// The checks on the handle before the first byte: a file with a second name,
// or one outside the held folder, is refused.
TEST_F(PackageHomeTest, TheHandleChecksRefuseALinkedOrForeignFile) {
  const std::wstring folder = scratch_ + L"\\home";
  ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
  const std::wstring file = folder + L"\\ZAN1.TMP";
  ASSERT_TRUE(WriteFileBytes(file, "x"));
  HANDLE folder_handle = CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(folder_handle, INVALID_HANDLE_VALUE);
  const auto check = [&](const std::wstring& name) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    const bool accepted = handle != INVALID_HANDLE_VALUE && IsPrivatePackageFile(handle, folder_handle, name);
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
    return accepted;
  };
  EXPECT_TRUE(check(L"ZAN1.TMP"));
  EXPECT_FALSE(check(L"ZAN2.TMP")) << "another name in the folder";
  const std::wstring link = scratch_ + L"\\second-name.tmp";
  ASSERT_TRUE(CreateHardLinkW(link.c_str(), file.c_str(), nullptr));
  EXPECT_FALSE(check(L"ZAN1.TMP")) << "two names";
  DeleteFileW(link.c_str());
  EXPECT_TRUE(check(L"ZAN1.TMP"));
  CloseHandle(folder_handle);
}

// The attack measured on the old package file: on page 3 the package is
// replaced by a hard link to another file, then Back downloads again. The new
// transfer must go into the package, never through the link.
TEST_F(PackageHomeTest, ALinkPutInThePackagesPlaceOnPage3IsNeverWritten) {
  const std::string package(300000, 'p');
  PackageServer server(package);
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  const auto added = packages_.Added();
  ASSERT_EQ(added.size(), 1u);
  const std::wstring path = added.front();
  const std::wstring victim = scratch_ + L"\\victim.txt";
  ASSERT_TRUE(WriteFileBytes(victim, "victim"));

  const bool redirected = RedirectByHardLink(path, victim);
  EXPECT_FALSE(redirected) << "the package's name now leads to another file";
  ClickControl(dialog, IDC_BACK);
  ASSERT_TRUE(WaitUntil([&] { return server.requests() >= 2u; })) << "no second transfer";
  ASSERT_TRUE(WaitForPage(dialog, 3));

  const std::string victim_now = ReadFileBytes(victim);
  EXPECT_TRUE(victim_now == "victim") << "the elevated transfer wrote " << victim_now.size()
                                      << " bytes through the link";
  if (!redirected) {
    EXPECT_TRUE(ReadFileBytes(path) == package) << "the package is not the one served";
  }
}

// A refused package: the wizard is left by Cancel on page 4, and the package
// is deleted with the program, as after a completed installation or Skip.
TEST_F(PackageHomeTest, ARefusedPackageIsNotLeftBehind) {
  PackageServer server(std::string(5000, 'u'));  // unsigned
  HWND dialog = StartServed(server);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 1));
  ClickControl(dialog, IDC_LANG_ENGLISH);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  ClickControl(dialog, IDC_NEXT);
  HWND box = WaitForDialog(wizard_.id(), caption_);
  ASSERT_NE(box, nullptr) << "no refusal message";
  AnswerMessageBox(box, IDOK);
  // Cancel is offered again once the worker has ended.
  ASSERT_TRUE(WaitUntil([&] { return ControlEnabled(dialog, IDC_CANCEL_BUTTON); })) << "Cancel stays disabled";
  ClickControl(dialog, IDC_CANCEL_BUTTON);
  ASSERT_TRUE(wizard_.WaitForExit(kDefaultTimeoutMs));
  EXPECT_EQ(packages_.Added(), std::vector<std::wstring>{});
}

// The names of the folders in the temporary folder that begin as a package
// home's name does: the homes and what the attacker moved them to.
std::set<std::wstring> FoldersNamedLikeHomes() {
  std::set<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((TemporaryFolder() + L"ZANTU-*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) names.insert(found.cFileName);
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return names;
}

// When it goes, the package folders (and what they hold) that were not there
// when it was made go too, whatever the test left.
class NewPackageFoldersRemoved {
 public:
  NewPackageFoldersRemoved() : before_(FoldersNamedLikeHomes()) {}
  ~NewPackageFoldersRemoved() {
    for (const std::wstring& name : FoldersNamedLikeHomes())
      if (!before_.count(name)) DeleteFolder(TemporaryFolder() + name);
  }
  NewPackageFoldersRemoved(const NewPackageFoldersRemoved&) = delete;
  NewPackageFoldersRemoved& operator=(const NewPackageFoldersRemoved&) = delete;

 private:
  std::set<std::wstring> before_;
};

// Files of no meaning in the temporary folder while it lives.
class CrowdedTemporaryFolder {
 public:
  explicit CrowdedTemporaryFolder(int count) : count_(count) {
    for (int i = 0; i < count_; ++i) WriteFileBytes(Name(i), "");
  }
  ~CrowdedTemporaryFolder() {
    for (int i = 0; i < count_; ++i) DeleteFileW(Name(i).c_str());
  }
  CrowdedTemporaryFolder(const CrowdedTemporaryFolder&) = delete;
  CrowdedTemporaryFolder& operator=(const CrowdedTemporaryFolder&) = delete;

 private:
  static std::wstring Name(int i) { return TemporaryFolder() + L"zantu-crowd-" + std::to_wstring(i) + L".tmp"; }
  int count_;
};

// Another program of the user watches the temporary folder and, the moment a
// package folder appears, moves it aside and puts a folder of its own under
// its name. Made by name and then opened by name, the folder was moved away in
// between about one try in eight; made and opened in one step, it cannot be
// moved at all, and every package lies in the folder the installer made.
TEST_F(PackageHomeTest, AFolderSwappedTheMomentItAppearsIsNeverUsed) {
  const NewPackageFoldersRemoved cleanup;
  // A crowded temporary folder, as many are: under Wine each name looked up
  // in it takes a while, which is the moment the attacker needs.
  const CrowdedTemporaryFolder crowd(3000);
  const std::wstring log = scratch_ + L"\\swaps.txt";
  ChildProcess attacker =
      ChildProcess::Start(FixturePath(L"same_user_attacker.exe"), L"swap-package-folders " + QuotedArgument(log));
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(log).find("watching") != std::string::npos; }));
  constexpr int kTries = 60;
  int refused = 0, in_attackers_folder = 0;
  for (int i = 0; i < kTries; ++i) {
    WinPackageFile files;
    const std::optional<std::u16string> made = files.CreatePackageFile(u"ZANTU");
    if (!made) {
      ++refused;  // the attacker had the folder open at the moment it was opened by name
      continue;
    }
    const std::wstring folder = FolderOf(ToWide(*made));
    const std::string name = Narrow(folder.substr(folder.find_last_of(L'\\') + 1));
    // The attacker has had its try at this folder.
    EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(log).find(name) != std::string::npos; })) << name;
    if (FileExists(folder + L"\\attacker.txt")) ++in_attackers_folder;
    EXPECT_TRUE(files.Delete());
  }
  std::cout << kTries << " folders made: " << refused << " not made, " << in_attackers_folder
            << " packages in the attacker's folder\n";
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(in_attackers_folder, 0);
  attacker.Kill();
  const std::string record = ReadFileBytes(log);
  EXPECT_EQ(record.find("won"), std::string::npos) << record;
}

// Another program takes first every name that a folder named after the tick
// count could get in the moment the installer makes its own: with such names
// the download failed with "File already exists.". The names come from the
// system's random generator, so the squatted names do not stop the download.
TEST_F(PackageHomeTest, SquattedNamesDoNotStopTheDownload) {
  const NewPackageFoldersRemoved cleanup;
  const std::wstring ready = scratch_ + L"\\squatted.txt";
  constexpr DWORD kLeadMs = 4000;
  constexpr DWORD kWindowMs = 15;
  ChildProcess squatter =
      ChildProcess::Start(FixturePath(L"same_user_attacker.exe"),
                          L"squat-package-folders " + std::to_wstring(GetCurrentProcessId()) + L" " +
                              std::to_wstring(GetCurrentThreadId()) + L" " + std::to_wstring(kLeadMs) + L" " +
                              std::to_wstring(kWindowMs) + L" " + QuotedArgument(ready));
  ASSERT_TRUE(squatter.WaitForExit(60000)) << "the names were not taken";
  unsigned long first = 0, last = 0;
  ASSERT_EQ(std::sscanf(ReadFileBytes(ready).c_str(), "%lu %lu", &first, &last), 2);
  ASSERT_LE(GetTickCount(), first) << "the names were taken too slowly to be in time";
  // The squatted moment is a few milliseconds long: waited for closely.
  while (GetTickCount() < first) Sleep(1);

  WinPackageFile files;
  const DWORD at = GetTickCount();
  const std::optional<std::u16string> made = files.CreatePackageFile(u"ZANTU");
  ASSERT_LE(at, last) << "made after the squatted moment: the test proves nothing";
  EXPECT_TRUE(made) << "squatted: " << Narrow(ToWide(files.LastError().text));
  if (made) {
    EXPECT_TRUE(files.Delete());
  }
}

// The package homes that runs leave behind, and what the next start does with
// each: a run killed mid-download leaves a folder with a partial package,
// which the next start removes; a complete package, and the folder of a run
// still downloading, are left alone.
class LeftoverTest : public PackageHomeTest {
 protected:
  // A copy started and led to the download page of the server's package.
  HWND StartDownloading(PackageServer& server, ChildProcess& wizard, const std::wstring& name) {
    const std::wstring copy = StampedInstaller(scratch_, name, L"DOWNLOAD_LINK=" + server.Address());
    if (copy.empty()) return nullptr;
    wizard = ChildProcess::Start(copy);
    HWND dialog = wizard.started() ? WaitForWizard(wizard.id()) : nullptr;
    if (!dialog || !WaitForPage(dialog, 1)) return nullptr;
    ClickControl(dialog, IDC_LANG_ENGLISH);
    return dialog;
  }
  // The one package file of the run, once it holds bytes.
  std::wstring PackageOf(const PackageSnapshot& before) {
    std::wstring package;
    WaitUntil([&] {
      const auto added = before.Added();
      if (added.size() != 1 || FileSize(added.front()) == 0) return false;
      package = added.front();
      return true;
    });
    return package;
  }
  // A wizard started and shown: its start has swept the temporary folder.
  void StartAnother() {
    ChildProcess next = ChildProcess::Start(InstallerPath());
    ASSERT_NE(WaitForWizard(next.id()), nullptr);
  }
};

TEST_F(LeftoverTest, ARunKilledMidDownloadIsRemovedAtTheNextStart) {
  PackageServer server(std::string(600000, 'p'), /*held=*/true);
  ChildProcess killed;
  ASSERT_NE(StartDownloading(server, killed, L"killed"), nullptr);
  const std::wstring package = PackageOf(packages_);
  ASSERT_FALSE(package.empty()) << "no partial package";
  killed.Kill();
  ASSERT_TRUE(FileExists(package)) << "nothing left to remove";

  StartAnother();
  EXPECT_FALSE(FileExists(package));
  EXPECT_FALSE(FileExists(FolderOf(package)));
}

// Folders named as package homes but made by another program: only one that
// holds nothing but package files and marks, no package beside its mark, is
// removed; one with anything else in it is left as it is.
TEST_F(LeftoverTest, OnlyWhatARunLeavesIsRemoved) {
  const std::wstring temp = TemporaryFolder();
  struct Planted {
    std::wstring folder;
    std::vector<std::wstring> files;
    bool removed;
  };
  const Planted planted[] = {
      {L"ZANTU-0000A001", {L"ZAN1234.TMP"}, true},
      {L"ZANTU-0000A002", {L"ZAN1234.TMP.complete"}, true},  // a mark whose package is gone
      {L"ZANTU-0000A003", {L"ZAN1234.TMP", L"notes.txt"}, false},
      {L"ZANTU-0000A004", {L"ZAN1234.TMP", L"inner\\"}, false},
      {L"ZANTU-0000A005", {L"ZAN1234.TMP", L"ZAN1234.TMP.complete"}, false},
      {L"ZANTU-0000A00", {L"ZAN1234.TMP"}, false},  // not a name a run makes
  };
  for (const Planted& p : planted) {
    ASSERT_TRUE(CreateDirectoryW((temp + p.folder).c_str(), nullptr)) << Narrow(p.folder);
    for (const std::wstring& file : p.files) {
      const std::wstring path = temp + p.folder + L"\\" + file;
      ASSERT_TRUE(file.back() == L'\\' ? CreateDirectoryW(path.c_str(), nullptr) != FALSE : WriteFileBytes(path, "x"));
    }
  }
  StartAnother();
  for (const Planted& p : planted) {
    EXPECT_EQ(!FileExists(temp + p.folder), p.removed) << Narrow(p.folder);
    for (const std::wstring& file : p.files)
      if (!p.removed) {
        EXPECT_TRUE(FileExists(temp + p.folder + L"\\" + file)) << Narrow(file);
      }
    DeleteFolder(temp + p.folder);
  }
}

TEST_F(LeftoverTest, ACompletePackageAndAHeldFolderAreLeftAlone) {
  const std::string whole(300000, 'c');
  PackageServer complete_server(whole);
  ChildProcess complete;
  HWND dialog = StartDownloading(complete_server, complete, L"complete");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitForPage(dialog, 3));
  const std::wstring complete_package = PackageOf(packages_);
  ASSERT_FALSE(complete_package.empty());
  complete.Kill();  // after the download: a complete package stays, as after an installation

  const PackageSnapshot with_complete;
  PackageServer held_server(std::string(600000, 'h'), /*held=*/true);
  ChildProcess downloading;
  HWND held_dialog = StartDownloading(held_server, downloading, L"downloading");
  ASSERT_NE(held_dialog, nullptr);
  const std::wstring held_package = PackageOf(with_complete);
  ASSERT_FALSE(held_package.empty());

  StartAnother();
  EXPECT_TRUE(ReadFileBytes(complete_package) == whole) << "the complete package was removed";
  EXPECT_TRUE(FileExists(held_package)) << "the folder of a run still downloading was removed";
  held_server.Release();
  EXPECT_TRUE(WaitForPage(held_dialog, 3)) << "the held run's download did not complete";
}

}  // namespace
}  // namespace zantu::systest::wizard
