// Feeds arbitrary files to the distribution block reader and to the
// installer's reading of its own file (the PE certificate table first): they
// must never read outside the data, and what they return must be consistent
// with the bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "config/distribution_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const zantu::BlockScan scan = zantu::ScanDistributionBlock(data, size);
  if (scan.status == zantu::BlockStatus::kFound) {
    if (scan.entries.size() > static_cast<std::size_t>(zantu::kMaxBlockEntries)) std::abort();
    if (scan.block_end > size) std::abort();
    // Re-encoding what was read and scanning it again gives the same entries
    // unless an entry held a NUL-free tail the encoder adds back.
    std::vector<std::u16string> in_order(scan.entries.rbegin(), scan.entries.rend());
    const auto block = zantu::EncodeDistributionBlock(in_order);
    const auto again = zantu::ScanDistributionBlock(block.data(), block.size());
    if (again.status != zantu::BlockStatus::kFound || again.entries != scan.entries) std::abort();
  }
  // The installer's own file: only what lies before a certificate table.
  const zantu::InstallerBlockScan file = zantu::ScanInstallerFile(data, size);
  const std::size_t limit = file.certificate_table ? std::min(file.certificate_table->offset, size) : size;
  if (file.searched != limit) std::abort();
  if (file.block.status != zantu::BlockStatus::kNoMarker && file.block.block_end > file.searched) std::abort();
  return 0;
}
