#pragma once
// Build mode: stamping a copy of the installer with a distribution block.
#include <cstdint>
#include <string>
#include <vector>

namespace zantu {

// The two file operations the stamping needs.
class StampFilePort {
 public:
  // Copies `from` to `to`, replacing an existing file.
  [[nodiscard]] virtual bool CopyReplacing(const std::u16string& from, const std::u16string& to) = 0;
  // Opens an existing file for writing without creating or truncating it and
  // appends the bytes at its end.
  [[nodiscard]] virtual bool AppendToExisting(const std::u16string& path, const std::vector<std::uint8_t>& bytes) = 0;

 protected:
  ~StampFilePort() = default;
};

// Whether the first argument selects build mode: "-build" in any letter case.
bool IsBuildModeArgument(const std::u16string& first_argument);

enum class StampResult { kNotEnoughArguments, kCopyFailed, kOpenFailed, kStamped };

// argv[0] is the file to copy, argv[2] the output path, argv[3..] the entries,
// taken as they are. Fewer than four elements write nothing.
StampResult WriteDistributionBlock(const std::vector<std::u16string>& argv, StampFilePort& files);

}  // namespace zantu
