/*
 * Exercises the command-line path that stamps a distribution block onto a copy of a file, with a
 * map in place of the disk. IsBuildModeArgument decides whether a word selects the mode.
 * WriteDistributionBlock then takes the whole argument list: element 0 is the source, element 2
 * the destination, and the entries start at element 3. It copies first and appends second, so each
 * step can be refused on its own and the map inspected afterwards.
 */
#include "config/build_mode.h"

#include <gtest/gtest.h>

#include <map>

#include "config/distribution_block.h"

namespace zantu {
namespace {

// Stands in for the disk: a path is present only if the map has it. Appending to an unknown path
// fails rather than creating the file.
class MemoryFiles : public StampFilePort {
 public:
  bool CopyReplacing(const std::u16string& from, const std::u16string& to) override {
    auto it = files.find(from);
    if (it == files.end() || refuse_copy) return false;
    files[to] = it->second;
    return true;
  }
  bool AppendToExisting(const std::u16string& path, const std::vector<std::uint8_t>& bytes) override {
    auto it = files.find(path);
    if (it == files.end() || refuse_open) return false;
    it->second.insert(it->second.end(), bytes.begin(), bytes.end());
    return true;
  }
  std::map<std::u16string, std::vector<std::uint8_t>> files{{u"setup.exe", {'M', 'Z'}}};
  bool refuse_copy = false, refuse_open = false;
};

TEST(BuildModeSwitch, AnyLetterCaseOfTheDashWord) {
  for (const char16_t* yes : {u"-build", u"-BUILD", u"-Build", u"-bUiLd"}) EXPECT_TRUE(IsBuildModeArgument(yes));
  // The near misses show that the whole word must match: a trailing space or a missing last letter
  // is enough to refuse it.
  for (const char16_t* no : {u"/build", u"build", u"--build", u"-build ", u"", u"-buil"})
    EXPECT_FALSE(IsBuildModeArgument(no));
}

TEST(WriteDistributionBlock, CopiesThenAppendsTheEntriesAsGiven) {
  MemoryFiles files;
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe", u"wid=1", u"no equals"}, files),
            StampResult::kStamped);
  std::vector<std::uint8_t> expected = {'M', 'Z'};
  const auto block = EncodeDistributionBlock({u"wid=1", u"no equals"});
  expected.insert(expected.end(), block.begin(), block.end());
  EXPECT_EQ(files.files[u"out.exe"], expected);
  EXPECT_EQ(files.files[u"setup.exe"], (std::vector<std::uint8_t>{'M', 'Z'}));
}

TEST(WriteDistributionBlock, FailuresStopSilently) {
  MemoryFiles files;
  // Three arguments name both files but no entry, which is refused before any copy is made, as the
  // count of zero below confirms.
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe"}, files), StampResult::kNotEnoughArguments);
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build"}, files), StampResult::kNotEnoughArguments);
  EXPECT_EQ(files.files.count(u"out.exe"), 0u);
  files.refuse_copy = true;
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe", u"A=1"}, files), StampResult::kCopyFailed);
  files.refuse_copy = false;
  // The copy has already succeeded when the append is refused, so out.exe stays behind holding
  // only the source's bytes.
  files.refuse_open = true;
  EXPECT_EQ(WriteDistributionBlock({u"setup.exe", u"-build", u"out.exe", u"A=1"}, files), StampResult::kOpenFailed);
  EXPECT_EQ(files.files[u"out.exe"], (std::vector<std::uint8_t>{'M', 'Z'}));  // an unstamped copy
}

}  // namespace
}  // namespace zantu
