/*
 * Checks the same switch word and stamping steps through the shared fake MemoryStampFiles, which
 * starts with setup.exe holding the two bytes MZ. A successful run must leave the source untouched
 * and make the destination equal to source bytes plus encoded block. The failing runs follow the
 * order of the work: arguments, then copy, then append.
 */
#include "config/build_mode.h"

#include <gtest/gtest.h>

#include "config/distribution_block.h"
#include "fakes/fake_stamp_files.h"

namespace zantu {
namespace {

using testing::MemoryStampFiles;

TEST(BuildModeSwitch, AnyLetterCaseOfTheDashWord) {
  for (const char16_t* yes : {u"-build", u"-BUILD", u"-Build", u"-bUiLd"}) EXPECT_TRUE(IsBuildModeArgument(yes));
  for (const char16_t* no : {u"/build", u"build", u"--build", u"-build ", u"", u"-buil"})
    EXPECT_FALSE(IsBuildModeArgument(no));
}

TEST(WriteDistributionBlock, CopiesThenAppendsTheEntriesAsGiven) {
  MemoryStampFiles files;
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe", u"wid=1", u"no equals"}, files),
            StampResult::kStamped);
  std::vector<std::uint8_t> expected = {'M', 'Z'};
  // Only elements 3 and later are encoded, and an entry without an equals sign is passed through
  // unchanged, since stamping does not judge the entries.
  const auto block = EncodeDistributionBlock({u"wid=1", u"no equals"});
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(files.files[u"out.exe"], expected);
  EXPECT_EQ(files.files[u"setup.exe"], (std::vector<std::uint8_t>{'M', 'Z'}));
}

TEST(WriteDistributionBlock, FailuresStopSilently) {
  MemoryStampFiles files;
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe"}, files), StampResult::kNotEnoughArguments);
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build"}, files), StampResult::kNotEnoughArguments);
  EXPECT_EQ(files.files.count(u"out.exe"), 0u);
  // The flags are set one at a time on the same object; refuse_copy has to be cleared again, or
  // the append step would not be reached.
  files.refuse_copy = true;
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe", u"A=1"}, files), StampResult::kCopyFailed);
  files.refuse_copy = false;
  files.refuse_open = true;
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe", u"A=1"}, files), StampResult::kOpenFailed);
  EXPECT_EQ(files.files[u"out.exe"], (std::vector<std::uint8_t>{'M', 'Z'}));  // an unstamped copy
}

}  // namespace
}  // namespace zantu
