#include "platform/folder_path.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf16.h"

namespace zantu {
namespace {

TEST(FolderPath, WhatPage3LetsLeadOn) {
  using P = FolderPathProblem;
  struct Case {
    std::u16string text;
    FolderPathProblem problem;
  };
  const Case kCases[] = {
      {u"C:\\Program Files (x86)\\ZANTU PC Utilities\\ZANTU PC Cleaner", P::kNone},
      {u"d:/apps/ZANTU", P::kNone},
      {u"C:\\", P::kNone},
      {u"C:\\a\\..\\b", P::kNone},
      {u"C:\\Connect\\x", P::kNone},
      {u"C:\\console\\COM10", P::kNone},
      {u"\\\\server\\share\\ZANTU", P::kNone},
      {u"\\\\server\\share", P::kNone},
      // A double quote would end INSTALLDIR="..." and start another property.
      {u"C:\\typed\" INSTALLDIR=\"C:\\users\\Public\\injected", P::kBadCharacter},
      {u"C:\\a|b", P::kBadCharacter},
      {u"C:\\a<b", P::kBadCharacter},
      {u"C:\\a>b", P::kBadCharacter},
      {u"C:\\a*", P::kBadCharacter},
      {u"C:\\a?", P::kBadCharacter},
      {u"C:\\a:b", P::kBadCharacter},
      {u"C:\\a\tb", P::kBadCharacter},
      {std::u16string(u"C:\\a\0b", 6), P::kBadCharacter},
      {u"\\\\?\\C:\\x", P::kBadCharacter},
      {u"", P::kNotAbsolute},
      {u"ZANTU", P::kNotAbsolute},
      {u"..\\evilprod", P::kNotAbsolute},
      {u"C:ZANTU", P::kNotAbsolute},
      {u"\\ZANTU", P::kNotAbsolute},
      {u"\\\\server", P::kNotAbsolute},
      {u"\\\\server\\", P::kNotAbsolute},
      {u"\\\\.\\pipe\\x", P::kNotAbsolute},
      {u"1:\\x", P::kBadCharacter},
      {u"C:\\users\\Public\\CON", P::kDeviceName},
      {u"C:\\nul\\x", P::kDeviceName},
      {u"C:\\x\\Aux.txt", P::kDeviceName},
      {u"C:\\x\\com1", P::kDeviceName},
      {u"C:\\x\\LPT9 .log", P::kDeviceName},
      {u"C:\\x\\CONOUT$", P::kDeviceName},
      {u"C:\\" + std::u16string(kMostPathChars, u'a'), P::kTooLong},
  };
  for (const Case& c : kCases) EXPECT_EQ(CheckFolderPath(c.text), c.problem) << Utf16ToUtf8(c.text.substr(0, 80));
}

TEST(FolderPath, TrailingSeparatorsGoExceptADrivesRoot) {
  EXPECT_EQ(WithoutTrailingSeparators(u"C:\\x\\"), u"C:\\x");
  EXPECT_EQ(WithoutTrailingSeparators(u"C:\\x\\\\/"), u"C:\\x");
  EXPECT_EQ(WithoutTrailingSeparators(u"C:\\"), u"C:\\");
  EXPECT_EQ(WithoutTrailingSeparators(u"\\\\server\\share\\"), u"\\\\server\\share");
  EXPECT_EQ(WithoutTrailingSeparators(u"C:\\x"), u"C:\\x");
}

}  // namespace
}  // namespace zantu
