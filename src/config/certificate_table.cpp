/*
 * Walks a PE image from the DOS header to the security directory and returns the offset and size
 * stored there. Each step takes a position or size from the data, checks that the part it names
 * fits, and only then reads that part. A failed check, an unknown optional header magic or a table
 * size of 0 gives nullopt.
 */
#include "config/certificate_table.h"

#include "platform/little_endian.h"

namespace zantu {

namespace {

constexpr std::size_t kNewHeaderOffsetField = 0x3C;
constexpr std::size_t kSignatureSize = 4;       // "PE\0\0"
constexpr std::size_t kFileHeaderSize = 20;     // the COFF file header
constexpr std::size_t kOptionalSizeField = 16;  // SizeOfOptionalHeader, in the file header
constexpr std::uint16_t kPe32Magic = 0x10B;
constexpr std::uint16_t kPe32PlusMagic = 0x20B;
// Where NumberOfRvaAndSizes and the data directories start in each form.
constexpr std::size_t kPe32DirectoryCountField = 92;
constexpr std::size_t kPe32PlusDirectoryCountField = 108;
constexpr std::size_t kDirectoryEntrySize = 8;
constexpr std::uint32_t kSecurityDirectory = 4;

std::uint16_t ReadLe16(const std::uint8_t* bytes) { return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)); }

// True when `length` bytes from `at` lie inside the data.
bool Inside(std::size_t size, std::size_t at, std::size_t length) { return at <= size && length <= size - at; }

}  // namespace

std::optional<CertificateTable> FindCertificateTable(const std::uint8_t* data, std::size_t size) {
  if (!Inside(size, 0, kNewHeaderOffsetField + 4) || data[0] != 'M' || data[1] != 'Z') return std::nullopt;
  const std::size_t pe = ReadLe32(data + kNewHeaderOffsetField);
  if (!Inside(size, pe, kSignatureSize + kFileHeaderSize) || data[pe] != 'P' || data[pe + 1] != 'E' ||
      data[pe + 2] != 0 || data[pe + 3] != 0)
    return std::nullopt;
  const std::size_t file_header = pe + kSignatureSize;
  const std::size_t optional_size = ReadLe16(data + file_header + kOptionalSizeField);
  const std::size_t optional = file_header + kFileHeaderSize;
  if (!Inside(size, optional, optional_size) || optional_size < 2) return std::nullopt;

  const std::uint16_t magic = ReadLe16(data + optional);
  std::size_t count_field = 0;
  if (magic == kPe32Magic)
    count_field = kPe32DirectoryCountField;
  else if (magic == kPe32PlusMagic)
    count_field = kPe32PlusDirectoryCountField;
  else
    return std::nullopt;
  // The directory must be one the header declares and holds.
  const std::size_t entry = count_field + 4 + kSecurityDirectory * kDirectoryEntrySize;
  // For PE32 the entry starts at 92 + 4 + 4 * 8 = 128, so the optional header must hold at least
  // 136 bytes; for PE32+ it starts at 144 and needs 152.
  if (entry + kDirectoryEntrySize > optional_size) return std::nullopt;
  // Directories are numbered from 0, so number 4 exists only from a count of 5 on.
  if (ReadLe32(data + optional + count_field) <= kSecurityDirectory) return std::nullopt;

  CertificateTable table;
  // Unlike the other directories, this one stores a file offset and not an RVA, so no section
  // lookup is needed.
  table.offset = ReadLe32(data + optional + entry);
  table.size = ReadLe32(data + optional + entry + 4);
  if (table.size == 0) return std::nullopt;
  return table;
}

}  // namespace zantu
