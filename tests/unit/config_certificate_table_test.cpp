/*
 * Builds small PE images in memory and checks which part of them is searched for a distribution
 * block. PeHeaders writes just the header fields that lead to the security directory, and the
 * first tests read that directory back or spoil one field at a time. The fixture then appends
 * blocks and a filler certificate table in varying order. The rule under test is that a table
 * lying within the file ends the search at its offset, while a file without such a table is
 * searched to its end.
 */
#include "config/certificate_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "config/distribution_block.h"

namespace zantu {
namespace {

constexpr std::size_t kPeAt = 0x40;
// The optional header follows the four-byte signature and the 20-byte COFF header, so it starts at
// 0x40 + 24 = 88.
constexpr std::size_t kOptionalAt = kPeAt + 4 + 20;
constexpr std::size_t kPe32OptionalSize = 224;
constexpr std::size_t kPe32PlusOptionalSize = 240;

// Writes the low byte first, as PE fields are stored, and drops the bits above 16. There is no
// bounds check, so the buffer must already reach at + 1.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

// The headers of a PE file whose security directory holds (offset, size),
// padded to `size_before_data` bytes.
struct Headers {
  bool plus = false;               // PE32+ rather than PE32
  std::uint32_t directories = 16;  // NumberOfRvaAndSizes
  std::size_t optional_size = 0;   // 0: the form's usual size
};
std::vector<std::uint8_t> PeHeaders(std::uint32_t table_offset, std::uint32_t table_size, Headers h = {}) {
  const std::size_t optional_size = h.optional_size ? h.optional_size
                                    : h.plus        ? kPe32PlusOptionalSize
                                                    : kPe32OptionalSize;
  // The 64 spare bytes keep the directory entry inside the buffer even when a shorter optional
  // header is declared. With optional_size 128 the buffer has 280 bytes and the PE32 entry still
  // ends at 224, so only the declared size can rule it out.
  std::vector<std::uint8_t> b(kOptionalAt + std::max(optional_size, std::size_t{2}) + 64, 0);
  b[0] = 'M';
  b[1] = 'Z';
  Put32(b, 0x3C, kPeAt);
  b[kPeAt] = 'P';
  b[kPeAt + 1] = 'E';
  Put16(b, kPeAt + 4 + 16, static_cast<std::uint32_t>(optional_size));
  Put16(b, kOptionalAt, h.plus ? 0x20B : 0x10B);
  // The directory count sits 92 bytes into a PE32 optional header and 108 into a PE32+ one, whose
  // wider fields push it back. Entries of eight bytes follow it, and the security directory is
  // index 4, hence the 4 * 8 below.
  const std::size_t count = kOptionalAt + (h.plus ? 108 : 92);
  if (count + 4 + 5 * 8 <= b.size()) {
    Put32(b, count, h.directories);
    Put32(b, count + 4 + 4 * 8, table_offset);
    Put32(b, count + 4 + 4 * 8 + 4, table_size);
  }
  return b;
}

std::optional<CertificateTable> Find(const std::vector<std::uint8_t>& b) {
  return FindCertificateTable(b.data(), b.size());
}

TEST(CertificateTable, ReadFromTheSecurityDirectoryOfBothForms) {
  EXPECT_EQ(Find(PeHeaders(0x1000, 0x238)), (CertificateTable{0x1000, 0x238}));
  EXPECT_EQ(Find(PeHeaders(0x2000, 0x10, {.plus = true})), (CertificateTable{0x2000, 0x10}));
}

TEST(CertificateTable, NoneWhereTheHeadersDoNotHoldOne) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> no_mz = PeHeaders(0x1000, 8);
  no_mz[0] = 'N';
  std::vector<std::uint8_t> far_pe = PeHeaders(0x1000, 8);
  // An offset this near the 32-bit limit would wrap to a small number if 24 were added in 32 bits,
  // so the range check must not be fooled by the sum.
  Put32(far_pe, 0x3C, 0xFFFFFFF0u);
  std::vector<std::uint8_t> no_pe = PeHeaders(0x1000, 8);
  no_pe[kPeAt + 1] = 'X';
  std::vector<std::uint8_t> other_magic = PeHeaders(0x1000, 8);
  Put16(other_magic, kOptionalAt, 0x107);
  std::vector<std::uint8_t> cut = PeHeaders(0x1000, 8);
  // Leaves 100 bytes of the optional header, while the security entry starts 128 bytes into it;
  // the declared size alone would still promise the entry.
  cut.resize(kOptionalAt + 100);
  const Case cases[] = {
      {"empty", {}},
      {"no MZ", no_mz},
      {"PE offset beyond the data", far_pe},
      {"no PE signature", no_pe},
      {"unknown optional header", other_magic},
      {"directory count without the security entry", PeHeaders(0x1000, 8, {.directories = 4})},
      {"optional header too short for the entry", PeHeaders(0x1000, 8, {.optional_size = 96 + 4 * 8})},
      {"data cut inside the optional header", cut},
      {"size 0", PeHeaders(0x1000, 0)},
  };
  for (const Case& c : cases) EXPECT_FALSE(Find(c.bytes).has_value()) << c.what;
}

// A signed copy as a release pipeline makes it, and as the attacks grow it.
class InstallerFileTest : public ::testing::Test {
 protected:
  // Adds a block at the current end without touching the security directory, so whether it lies
  // before or after the table depends on when this is called.
  static void Append(std::vector<std::uint8_t>& file, const std::vector<std::u16string>& entries) {
    const auto block = EncodeDistributionBlock(entries);
    file.insert(file.end(), block.begin(), block.end());
  }
  // Zero padding to eight bytes, then a certificate table of `size` bytes
  // (of no marker bytes), pointed at by the security directory.
  static std::size_t Sign(std::vector<std::uint8_t>& file, std::size_t size) {
    // Rounds up to a multiple of eight: 376 header bytes plus a 50-byte block for WID=signed make
    // 426, and the table then starts at 432.
    file.resize((file.size() + 7) / 8 * 8, 0);
    const std::size_t offset = file.size();
    // The filler runs from 0x30 to 0x36 and so can never form a run of the marker byte 0x44.
    for (std::size_t i = 0; i < size; ++i) file.push_back(static_cast<std::uint8_t>(0x30 + i % 7));
    SetTable(file, offset, size);
    return offset;
  }
  static void SetTable(std::vector<std::uint8_t>& file, std::size_t offset, std::size_t size) {
    // These are the PE32 positions, which fit because the fixture's file is built with the default
    // Headers; a PE32+ image would need 108 in place of 92.
    Put32(file, kOptionalAt + 92 + 4 + 32, static_cast<std::uint32_t>(offset));
    Put32(file, kOptionalAt + 92 + 4 + 32 + 4, static_cast<std::uint32_t>(size));
  }
  static InstallerBlockScan Scan(const std::vector<std::uint8_t>& file) {
    return ScanInstallerFile(file.data(), file.size());
  }

  std::vector<std::uint8_t> file = PeHeaders(0, 0);
};

TEST_F(InstallerFileTest, ASignedCopyUsesTheBlockBeforeItsTable) {
  Append(file, {u"WID=signed"});
  const std::size_t table = Sign(file, 1500);
  const InstallerBlockScan scan = Scan(file);
  ASSERT_TRUE(scan.certificate_table);
  EXPECT_EQ(scan.certificate_table->offset, table);
  EXPECT_EQ(scan.searched, table);
  ASSERT_EQ(scan.block.status, BlockStatus::kFound);
  EXPECT_EQ(scan.block.entries, std::vector<std::u16string>{u"WID=signed"});
}

// The attack: the table grown, with a block of the attacker's inside it.
// WinVerifyTrust still calls the copy validly signed, since the hash leaves
// the table out; the whole-file search would have found the hidden block.
TEST_F(InstallerFileTest, ABlockGrownIntoTheTableIsIgnored) {
  Append(file, {u"THANKYOU_LINK=http://signed.example/"});
  const std::size_t table = Sign(file, 1500);
  Append(file, {u"THANKYOU_LINK=www.\\..\\..\\evil2.exe"});
  file.resize((file.size() + 7) / 8 * 8, 0);
  // The directory must cover the added block too, so the size is recomputed from the unchanged
  // table offset to the new end of file.
  SetTable(file, table, file.size() - table);

  // Shows that the block inside the table is well formed and readable, so its absence from the
  // next scan is due to the search limit alone.
  EXPECT_EQ(ScanDistributionBlock(file.data(), file.size()).entries,
            std::vector<std::u16string>{u"THANKYOU_LINK=www.\\..\\..\\evil2.exe"});
  const InstallerBlockScan scan = Scan(file);
  ASSERT_EQ(scan.block.status, BlockStatus::kFound);
  EXPECT_EQ(scan.block.entries, std::vector<std::u16string>{u"THANKYOU_LINK=http://signed.example/"});
}

// The second block lands behind the table, past the offset where the search ends, so the later
// stamp does not replace the earlier one as it would in an unsigned file.
TEST_F(InstallerFileTest, ASignedCopyStampedAgainKeepsItsSignedBlock) {
  Append(file, {u"WID=signed"});
  Sign(file, 800);
  Append(file, {u"WID=after"});
  EXPECT_EQ(Scan(file).block.entries, std::vector<std::u16string>{u"WID=signed"});
}

TEST_F(InstallerFileTest, ASignedCopyWithoutABlockBeforeItsTableHasNone) {
  Sign(file, 800);
  Append(file, {u"WID=after"});
  // Finding nothing before the table must not fall back to searching the whole file, or the block
  // behind it would be used.
  EXPECT_EQ(Scan(file).block.status, BlockStatus::kNoMarker);
}

TEST_F(InstallerFileTest, AnUnsignedCopyIsSearchedWhole) {
  Append(file, {u"WID=1"});
  Append(file, {u"WID=2"});
  const InstallerBlockScan scan = Scan(file);
  EXPECT_FALSE(scan.certificate_table);
  EXPECT_EQ(scan.searched, file.size());
  EXPECT_EQ(scan.block.entries, std::vector<std::u16string>{u"WID=2"});
}

TEST_F(InstallerFileTest, ATableBeyondTheEndLeavesTheWholeFile) {
  Append(file, {u"WID=1"});
  // The offset points 64 bytes past the end, so it cannot serve as a search limit and the whole
  // file is used instead.
  SetTable(file, file.size() + 64, 512);
  const InstallerBlockScan scan = Scan(file);
  EXPECT_EQ(scan.searched, file.size());
  EXPECT_EQ(scan.block.entries, std::vector<std::u16string>{u"WID=1"});
}

}  // namespace
}  // namespace zantu
