/*
 * Checks how byte counts become the wizard's disk space texts and how a path is cut to its volume
 * root. Amounts are whole numbers rounded down, in MB up to and including 2^30 bytes and in GB
 * above that, with unit names supplied by the caller. UpdateDiskSpaceTexts works on a texts object
 * that outlives the call, so what one update leaves behind is the starting point of the next.
 */
#include <gtest/gtest.h>

#include "platform/utf16.h"
#include "wizard/disk_space.h"

namespace zantu {
namespace {

const SpaceUnits kEnglish = {u"MB", u"GB"};

TEST(WizardDiskSpace, AvailableText) {
  struct Case {
    std::uint64_t bytes;
    const char16_t* text;
  };
  const Case cases[] = {
      {0, u"0 MB"},
      {1048575, u"0 MB"},
      {1048576, u"1 MB"},
      {1073741824, u"1024 MB"},  // exactly 2^30 is not above it
      {1073741825, u"1 GB"},
      {2040109465, u"1 GB"},  // 1.9 GB rounds down
      {2147483648, u"2 GB"},
      {5ull * 1099511627776ull, u"5120 GB"},  // 5 TiB: no unit beyond GB
      {~0ull, u"17179869183 GB"},
  };
  // The largest count, 2^64 - 1, divided by 2^30 and rounded down gives 2^34 - 1 = 17179869183.
  // Adding to the count before dividing would wrap around.
  for (const auto& c : cases) EXPECT_EQ(AvailableSpaceText(c.bytes, kEnglish), c.text) << c.bytes;
}

TEST(WizardDiskSpace, UnitsComeFromTheCatalogue) {
  const SpaceUnits other = {u"Mo", u"Go"};
  EXPECT_EQ(AvailableSpaceText(3221225472, other), u"3 Go");
  EXPECT_EQ(AvailableSpaceText(52428800, other), u"50 Mo");
  EXPECT_EQ(RequiredSpaceText(other), u"14 Mo");
}

TEST(WizardDiskSpace, FailedQueryKeepsThePreviousAvailableText) {
  DiskSpaceTexts texts;
  UpdateDiskSpaceTexts(1073741825, kEnglish, texts);
  EXPECT_EQ(texts.available, u"1 GB");
  EXPECT_EQ(texts.required, u"14 MB");
  // The units change together with the missing count, so a kept "GB" shows that the old text was
  // left whole and not rebuilt.
  UpdateDiskSpaceTexts(std::nullopt, SpaceUnits{u"Mo", u"Go"}, texts);
  EXPECT_EQ(texts.available, u"1 GB");
  EXPECT_EQ(texts.required, u"14 Mo");  // always refreshed
}

TEST(WizardDiskSpace, FailedFirstQueryLeavesTheAvailableTextEmpty) {
  DiskSpaceTexts texts;
  UpdateDiskSpaceTexts(std::nullopt, kEnglish, texts);
  EXPECT_EQ(texts.available, u"");
  EXPECT_EQ(texts.required, u"14 MB");
}

TEST(WizardDiskSpace, VolumeRootIsTheFirstThreeCharacters) {
  EXPECT_EQ(VolumeRoot(u"C:\\Program Files\\ZANTU PC Utilities\\ZANTU PC Cleaner"), u"C:\\");
  EXPECT_EQ(VolumeRoot(u"D:\\"), u"D:\\");
  EXPECT_EQ(VolumeRoot(u"\\\\server\\share\\x"), u"\\\\s");  // not a root: the query fails
  EXPECT_EQ(VolumeRoot(u"E:"), u"E:");
  EXPECT_EQ(VolumeRoot(u""), u"");
}

}  // namespace
}  // namespace zantu
