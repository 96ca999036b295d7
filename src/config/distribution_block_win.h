#pragma once
// The distribution block of the running executable, and build mode's file work.
#include <string>
#include <vector>

#include "config/build_mode.h"

namespace zantu {

// Appends the entries of the running executable's block to `entries` (list
// order: the block's last entry first): of a signed file, the block its
// signature covers (ScanInstallerFile). True when a block of 0 to 10 entries
// was found and read; false, with nothing appended, otherwise. The wizard
// reads it once, at its start, and keeps the list.
bool ReadDistributionBlock(std::vector<std::u16string>& entries);

// CopyFileW and an append through CreateFileW(OPEN_EXISTING).
class WinStampFiles final : public StampFilePort {
 public:
  bool CopyReplacing(const std::u16string& from, const std::u16string& to) override;
  bool AppendToExisting(const std::u16string& path, const std::vector<std::uint8_t>& bytes) override;
};

}  // namespace zantu
