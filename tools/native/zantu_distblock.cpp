// zantu-distblock: stamps and inspects distribution copies of the installer
// without Windows, with the same code the installer's build mode and reader use.
#include <cstdio>
#include <cstring>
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

constexpr int kExitOk = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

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
    "       table follows the block.\n"
    "\n"
    "Known keys: THANKYOU_LINK SUPPORT_LINK CUSTOMERZONE_LINK JOIN_LINK DOWNLOAD_LINK\n"
    "            COUNTRY_ISO2 WID (keys ignore letter case; at most 10 entries are read).\n"
    "Exit codes: 0 done, 1 bad input (unreadable file, unwritable output), 2 usage.\n";

std::u16string FromPath(const std::string& s) { return zantu::Utf8ToUtf16(s); }
std::string ToUtf8(const std::u16string& s) { return zantu::Utf16ToUtf8(s); }

class PosixStampFiles final : public zantu::StampFilePort {
 public:
  std::string error;

  bool CopyReplacing(const std::u16string& from, const std::u16string& to) override {
    std::error_code ec;
    std::filesystem::copy_file(ToUtf8(from), ToUtf8(to), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) error = "cannot copy " + ToUtf8(from) + " to " + ToUtf8(to) + ": " + ec.message();
    return !ec;
  }
  bool AppendToExisting(const std::u16string& path, const std::vector<std::uint8_t>& bytes) override {
    std::ofstream out(ToUtf8(path), std::ios::binary | std::ios::in | std::ios::out | std::ios::ate);
    if (!out) {
      error = "cannot open " + ToUtf8(path) + " for writing";
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) error = "cannot write " + ToUtf8(path);
    return static_cast<bool>(out);
  }
};

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = ec ? path + ": " + ec.message() : path + ": no such file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": read error";
    return false;
  }
  return true;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

// The PE certificate table (security directory): file offset and size, if any.
bool CertificateTable(const std::vector<std::uint8_t>& b, std::uint32_t* offset, std::uint32_t* size) {
  constexpr std::size_t kPeOffsetField = 0x3C;
  constexpr std::uint16_t kPe32 = 0x10B, kPe32Plus = 0x20B;
  constexpr std::size_t kSecurityDirectory = 4;
  if (b.size() < 0x40 || b[0] != 'M' || b[1] != 'Z') return false;
  const std::size_t pe = Le32(b, kPeOffsetField);
  if (pe + 24 + 2 > b.size() || std::memcmp(&b[pe], "PE\0\0", 4) != 0) return false;
  const std::size_t optional = pe + 24;
  const std::uint16_t magic = static_cast<std::uint16_t>(b[optional] | (b[optional + 1] << 8));
  const std::size_t directories = optional + (magic == kPe32 ? 96 : magic == kPe32Plus ? 112 : 0);
  if (directories == optional) return false;
  const std::size_t entry = directories + kSecurityDirectory * 8;
  if (entry + 8 > b.size()) return false;
  *offset = Le32(b, entry);
  *size = Le32(b, entry + 4);
  return *size != 0;
}

void PrintDefaults() {
  std::cout << "the installer then uses its built-in defaults: download from "
            << ToUtf8(zantu::settings::kDefaultDownloadAddress)
            << ", country US, an empty WID, and no link values written\n";
}

int Show(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!ReadFile(path, bytes, error)) {
    std::cerr << "zantu-distblock: " << error << "\n";
    return kExitBadInput;
  }
  const zantu::BlockScan scan = zantu::ScanDistributionBlock(bytes.data(), bytes.size());
  std::cout << path << ": " << bytes.size() << " bytes\n";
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
            << "\n";
  // The installer applies the entries from the block's end and stops at the
  // first one without "=": that one and those written before it are not applied.
  bool stopped = false;
  std::vector<bool> applied(scan.entries.size());
  for (std::size_t i = 0; i < scan.entries.size(); ++i) {
    stopped = stopped || scan.entries[i].find(u'=') == std::u16string::npos;
    applied[i] = !stopped;
  }
  for (std::size_t n = 0; n < scan.entries.size(); ++n) {
    const std::size_t i = scan.entries.size() - 1 - n;  // block order
    std::cout << "  " << (n + 1) << ". " << ToUtf8(scan.entries[i]) << (applied[i] ? "" : "   (not applied)") << "\n";
  }
  std::uint32_t offset = 0, size = 0;
  if (CertificateTable(bytes, &offset, &size) && offset >= scan.block_end)
    std::cout << "certificate table follows the block: offset " << offset << ", " << size << " bytes\n";
  else if (scan.block_end < bytes.size())
    std::cout << (bytes.size() - scan.block_end) << " bytes follow the block (not a certificate table)\n";
  else
    std::cout << "nothing follows the block\n";
  return kExitOk;
}

int Stamp(int argc, char** argv) {
  // The same argument vector build mode sees: program, switch, output, entries.
  std::vector<std::u16string> args = {FromPath(argv[2]), u"-build", FromPath(argv[3])};
  for (int i = 4; i < argc; ++i) args.push_back(zantu::Utf8ToUtf16(argv[i]));
  std::vector<std::uint8_t> probe;
  std::string error;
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
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    std::cout << kUsage;
    return kExitOk;
  }
  if (command == "show" && argc == 3) return Show(argv[2]);
  if (command == "stamp" && argc >= 5) return Stamp(argc, argv);
  std::cerr << kUsage;
  return kExitUsage;
}
