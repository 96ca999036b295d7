/*
 * Recognises the build switch and makes a stamped copy: the source file is copied to the output
 * path first, then the encoded entries are appended to that copy through the file port.
 */
#include "config/build_mode.h"

#include "config/distribution_block.h"
#include "platform/utf16.h"

namespace zantu {

namespace {
constexpr std::size_t kMinArguments = 4;  // program, "-build", output path, one entry
constexpr char16_t kBuildSwitch[] = u"-build";
}  // namespace

bool IsBuildModeArgument(const std::u16string& first_argument) { return AsciiLower(first_argument) == kBuildSwitch; }

StampResult WriteDistributionBlock(const std::vector<std::u16string>& argv, StampFilePort& files) {
  if (argv.size() < kMinArguments) return StampResult::kNotEnoughArguments;
  const std::u16string& output = argv[2];
  if (!files.CopyReplacing(argv[0], output)) return StampResult::kCopyFailed;
  // With the arguments setup.exe, -build, out.exe, A=1, B=2 the entries are A=1 and B=2.
  const std::vector<std::u16string> entries(argv.begin() + 3, argv.end());
  if (!files.AppendToExisting(output, EncodeDistributionBlock(entries))) return StampResult::kOpenFailed;
  return StampResult::kStamped;
}

}  // namespace zantu
