// Feeds arbitrary files to the distribution block reader: it must never read
// outside the data, and what it returns must be consistent with the bytes.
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
  return 0;
}
