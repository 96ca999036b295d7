/*
 * Connects the distribution block code to Windows files. For reading, it loads the running
 * installer's whole file into memory, has it scanned, traces the outcome and hands on the entries
 * of a usable block. For stamping, it copies a file and appends bytes to the copy; the append
 * opens only a file that exists, so the copy has to come first.
 */
#include "config/distribution_block_win.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "config/distribution_block.h"
#include "platform/number_text.h"
#include "platform/win/handles_win.h"
#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

// The whole file, read through a handle that lets others read and write it.
bool ReadWholeFile(const std::u16string& path, std::vector<std::uint8_t>& bytes) {
  ScopedFile file(CreateFileW(Wide(path), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  LARGE_INTEGER size{};
  // Files above 0x7FFFFFFF bytes are refused, which also keeps the remaining length within the
  // DWORD that ReadFile takes.
  if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 || size.QuadPart > 0x7FFFFFFF) return false;
  bytes.resize(static_cast<std::size_t>(size.QuadPart));
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(bytes.size() - done);
    // ReadFile may deliver less than asked, so the loop goes on from what has arrived. Zero bytes
    // mean the file ended before the size measured above, which counts as failure.
    if (!ReadFile(file.get(), bytes.data() + done, want, &got, nullptr) || got == 0) return false;
    done += got;
  }
  return true;
}

// The trace of a scan's outcome. No default: a new status without a text
// does not compile.
std::u16string BlockScanText(const BlockScan& scan) {
  switch (scan.status) {
    case BlockStatus::kFound:
      return u"block found with " + DecimalText(scan.entries.size()) + u" entries";
    case BlockStatus::kNoMarker:
      return u"no block: built-in settings";
    case BlockStatus::kTooManyEntries:
      return u"block ignored: more than 10 entries";
    case BlockStatus::kBrokenLayout:
      return u"block ignored: a field reaches outside the file";
  }
  return u"block ignored";  // only a value outside the enumeration
}

}  // namespace

bool ReadDistributionBlock(std::vector<std::u16string>& entries) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(ModulePath(), bytes)) {
    Trace(u"the installer's own file could not be read", GetLastError());
    return false;
  }
  const InstallerBlockScan file = ScanInstallerFile(bytes.data(), bytes.size());
  if (file.certificate_table)
    Trace(u"signed: only the " + DecimalText(file.searched) + u" bytes before the certificate table count");
  const BlockScan& scan = file.block;
  Trace(BlockScanText(scan));
  if (scan.status != BlockStatus::kFound) return false;
  // The entries go behind whatever the caller's list already holds; when false is returned the
  // list is untouched.
  entries.insert(entries.end(), scan.entries.begin(), scan.entries.end());
  return true;
}

bool WinStampFiles::CopyReplacing(const std::u16string& from, const std::u16string& to) {
  return CopyFileW(Wide(from), Wide(to), FALSE) != FALSE;
}

bool WinStampFiles::AppendToExisting(const std::u16string& path, const std::vector<std::uint8_t>& bytes) {
  ScopedFile file(CreateFileW(Wide(path), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  // INVALID_SET_FILE_POINTER can also be the low half of a valid position, so it counts as failure
  // only together with a last error other than NO_ERROR.
  if (SetFilePointer(file.get(), 0, nullptr, FILE_END) == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR)
    return false;
  DWORD written = 0;
  // A write that succeeds but stores fewer bytes than given is reported as failure too.
  return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace zantu
