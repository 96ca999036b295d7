// zantu-distblock: stamps and inspects distribution copies of the installer
// without Windows, with the same code the installer's build mode and reader use.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "config/build_mode.h"
#include "config/build_settings.h"
#include "config/distribution_block.h"
#include "platform/utf16.h"

namespace {

// Appends distribution blocks to installer copies and reports which block entries the installer
// would take from a file. main picks the command from the argument count and hands over to Stamp
// or Show, whose return value becomes the exit code. Stamp rebuilds the argument vector of build
// mode and passes it to WriteDistributionBlock, which does its file work through PosixStampFiles.
// Show loads the whole file into memory, lets ScanInstallerFile interpret it and prints the
// result. Data goes to standard output and failures to standard error.
constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// The exit codes and the limit of 10 entries are literal text here, while Show prints
// kMaxBlockEntries, so a change to either constant needs an edit here too.
constexpr char kUsage[] =
    "usage: zantu-distblock stamp IN.exe OUT.exe KEY=VALUE...\n"
    "       zantu-distblock show FILE.exe\n"
    "       zantu-distblock --help\n"
    "\n"
    "stamp  copies IN.exe to OUT.exe and appends a distribution block holding the\n"
    "       entries, byte for byte as 'ZantuSetup.exe -build OUT.exe KEY=VALUE...'\n"
    "       does. Entries are taken as they are: no check for '=', no upper-casing.\n"
    "show   prints the entries the installer reads from FILE.exe, in block order,\n"
    "       what it uses when there is no usable block, and whether a certificate\n"
    "       table follows the block. Of a signed file the installer reads only\n"
    "       the bytes before the certificate table; a block inside or after the\n"
    "       table is ignored, and show warns about it.\n"
    "\n"
    "Known keys: THANKYOU_LINK SUPPORT_LINK CUSTOMERZONE_LINK JOIN_LINK DOWNLOAD_LINK\n"
    "            COUNTRY_ISO2 WID (keys ignore letter case; at most 10 entries are read).\n"
    "Exit codes: 0 done, 1 bad input (unreadable file, unwritable output), 2 usage.\n";

std::u16string FromPath(const std::string& s) { return zantu::Utf8ToUtf16(s); }
std::string ToUtf8(const std::u16string& s) { return zantu::Utf16ToUtf8(s); }

// File operations for WriteDistributionBlock. Paths arrive as UTF-16, as the port demands, and are
// turned back into UTF-8 for the standard library.
class PosixStampFiles final : public zantu::StampFilePort {
 public:
  // The port's methods return only a bool, so the reason for a failure is kept here for Stamp to
  // print.
  std::string error;

  // Overwrites an existing target. The error_code overload keeps a failed copy from throwing;
  // naming the same file as source and target also counts as a failure.
  bool CopyReplacing(const std::u16string& from, const std::u16string& to) override {
    std::error_code ec;
    std::filesystem::copy_file(ToUtf8(from), ToUtf8(to), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) error = "cannot copy " + ToUtf8(from) + " to " + ToUtf8(to) + ": " + ec.message();
    return !ec;
  }
  bool AppendToExisting(const std::u16string& path, const std::vector<std::uint8_t>& bytes) override {
    // Opening with both in and out keeps the present contents and fails if the file does not
    // exist; out alone would truncate the copy just made. ate puts the first write at the end.
    std::ofstream out(ToUtf8(path), std::ios::binary | std::ios::in | std::ios::out | std::ios::ate);
    if (!out) {
      error = "cannot open " + ToUtf8(path) + " for writing";
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now. The stream is therefore tested
    // after close, not before.
    out.close();
    if (!out) error = "cannot write " + ToUtf8(path);
    return static_cast<bool>(out);
  }
};

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  // Turns away directories, which some systems let a stream open, and reports through ec instead
  // of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = ec ? path + ": " + ec.message() : path + ": no such file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  // assign replaces whatever the vector held; an empty file gives an empty vector and still counts
  // as success.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": read error";
    return false;
  }
  return true;
}

// Only the download address comes from the settings. The country, WID and link wording is fixed
// text that must be kept in step by hand.
void PrintDefaults() {
  std::cout << "the installer then uses its built-in defaults: download from "
            << ToUtf8(zantu::settings::kDefaultDownloadAddress)
            << ", country US, an empty WID, and no link values written\n";
}

// Where a marker at that offset lies relative to the certificate table.
const char* PlaceInTable(std::size_t marker, const zantu::CertificateTable& table) {
  // Needs a marker at or past the table's start, since the unsigned difference would wrap
  // otherwise. With offset 1000 and size 200, marker 1100 gives 100, inside; marker 1200 gives
  // 200, after.
  return marker - table.offset < table.size ? "inside" : "after";
}

int Show(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadFile(path, bytes, error)) {
    std::cerr << "zantu-distblock: " << error << "\n";
    return kExitBadInput;
  }
  const zantu::InstallerBlockScan file = zantu::ScanInstallerFile(bytes.data(), bytes.size());
  const zantu::BlockScan& scan = file.block;
  std::cout << path << ": " << bytes.size() << " bytes\n";
  if (file.certificate_table)
    std::cout << "signed: the installer reads only the " << file.searched
              << " bytes before the certificate table, which the signature covers\n";
  // A block in or behind the table is one the signature does not cover.
  if (file.certificate_table && file.searched < bytes.size()) {
    const zantu::BlockScan hidden =
        zantu::ScanDistributionBlock(bytes.data() + file.searched, bytes.size() - file.searched);
    // Even an unusable block is worth the warning, so every status but kNoMarker counts.
    if (hidden.status != zantu::BlockStatus::kNoMarker) {
      // The second scan began at file.searched, so its offset is relative: searched 5000 and
      // marker_offset 120 mean 5120 in the file.
      const std::size_t marker = file.searched + hidden.marker_offset;
      std::cout << "warning: a distribution block lies " << PlaceInTable(marker, *file.certificate_table)
                << " the certificate table (marker at offset " << marker
                << "): the signature does not cover it, and the installer ignores it\n";
    }
  }
  // Only kFound goes on to the entry listing. The other outcomes still return kExitOk, because the
  // file was read and the question answered.
  switch (scan.status) {
    case zantu::BlockStatus::kNoMarker:
      std::cout << "no distribution block\n";
      PrintDefaults();
      return kExitOk;
    case zantu::BlockStatus::kTooManyEntries:
      std::cout << "distribution block at offset " << scan.marker_offset << " is unusable: it counts " << scan.count
                << " entries, more than " << zantu::kMaxBlockEntries << "\n";
      PrintDefaults();
      return kExitOk;
    case zantu::BlockStatus::kBrokenLayout:
      std::cout << "distribution block at offset " << scan.marker_offset
                << " is unusable: a length field reaches outside the file\n";
      PrintDefaults();
      return kExitOk;
    case zantu::BlockStatus::kFound:
      break;
  }
  std::cout << "distribution block: " << scan.entries.size() << " entries, marker at offset " << scan.marker_offset
            << " (the block the installer uses)\n";
  // The installer applies the entries from the block's end and stops at the
  // first one without "=": that one and those written before it are not applied.
  bool stopped = false;
  std::vector<bool> applied(scan.entries.size());
  // scan.entries runs from the block's end to its start. A block written as A=1, B, C=3 is held as
  // C=3, B, A=1: C=3 is applied, B sets stopped, and A=1 stays unapplied although it has a "=".
  for (std::size_t i = 0; i < scan.entries.size(); ++i) {
    stopped = stopped || scan.entries[i].find(u'=') == std::u16string::npos;
    applied[i] = !stopped;
  }
  for (std::size_t n = 0; n < scan.entries.size(); ++n) {
    // Turns the index round for printing: with 3 entries, n = 0 reads index 2, the entry written
    // first.
    const std::size_t i = scan.entries.size() - 1 - n;  // block order
    std::cout << "  " << (n + 1) << ". " << ToUtf8(scan.entries[i]) << (applied[i] ? "" : "   (not applied)") << "\n";
  }
  if (file.certificate_table)
    std::cout << "certificate table follows the block: offset " << file.certificate_table->offset << ", "
              << file.certificate_table->size << " bytes\n";
  else if (scan.block_end < bytes.size())
    std::cout << (bytes.size() - scan.block_end) << " bytes follow the block (not a certificate table)\n";
  else
    std::cout << "nothing follows the block\n";
  return kExitOk;
}

int Stamp(int argc, char** argv) {
  // The same argument vector build mode sees: program, switch, output, entries.
  std::vector<std::u16string> args = {FromPath(argv[2]), u"-build", FromPath(argv[3])};
  // Entries start at argv[4]. "stamp in.exe out.exe WID=7" has argc 5 and yields in.exe, -build,
  // out.exe, WID=7, reported below as 5 - 4 = 1 entry.
  for (int i = 4; i < argc; ++i) args.push_back(zantu::Utf8ToUtf16(argv[i]));
  std::vector<std::uint8_t> probe;
  std::string error;
  // The bytes are not used further; reading them first means an unreadable input is reported
  // before the output is created or overwritten.
  if (!ReadFile(argv[2], probe, error)) {
    std::cerr << "zantu-distblock: " << error << "\n";
    return kExitBadInput;
  }
  PosixStampFiles files;
  if (zantu::WriteDistributionBlock(args, files) != zantu::StampResult::kStamped) {
    std::cerr << "zantu-distblock: " << files.error << "\n";
    return kExitBadInput;
  }
  std::cout << "stamped " << argv[3] << " with " << (argc - 4) << " entries\n";
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  // argv[1] is read only if present, as building a string from a null pointer is undefined.
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return kExitOk;
  }
  if (command == "show" && argc == 3) return Show(argv[2]);
  // Five arguments mean at least one entry, so a stamp without entries ends in the usage text.
  if (command == "stamp" && argc >= 5) return Stamp(argc, argv);
  std::cerr << kUsage;
  return kExitUsage;
}
