/*
 * Checks how names of package folders, package files and complete marks are built from a prefix,
 * and that the matching tests accept those names in either case and reject near misses.
 */
#include "engine/package_names.h"

#include <gtest/gtest.h>

#include "platform/utf16.h"

namespace zantu {
namespace {

TEST(PackageNames, MadeAndRecognised) {
  EXPECT_EQ(PackageFolderName(u"ZANTU", u"0A1B2C3D"), u"ZANTU-0A1B2C3D");
  // Only the first three letters of the prefix are used: ZAN + 9F0E + .TMP.
  EXPECT_EQ(PackageFileName(u"ZANTU", u"9F0E"), u"ZAN9F0E.TMP");
  struct Case {
    std::u16string name;
    bool folder, file, mark;
  };
  // The near misses include seven or nine digits instead of eight, a G among hex digits and an X
  // for the hyphen. ZANTU.TMP fails because "TU" is not four hex digits.
  const Case kCases[] = {
      {u"ZANTU-0A1B2C3D", true, false, false},       {u"zantu-0a1b2c3d", true, false, false},
      {u"ZANTU-0A1B2C3", false, false, false},       {u"ZANTU-0A1B2C3DE", false, false, false},
      {u"ZANTU-0A1B2C3G", false, false, false},      {u"ZANTUX0A1B2C3D", false, false, false},
      {u"ZAN9F0E.TMP", false, true, false},          {u"zan9f0e.tmp", false, true, false},
      {u"ZAN9F0E.TMP.complete", false, false, true}, {u"ZAN9F0.TMP", false, false, false},
      {u"ZAN9F0E.EXE", false, false, false},         {u"ZAN9F0E.TMP.completed", false, false, false},
      {u".complete", false, false, false},           {u"ZANTU.TMP", false, false, false},
  };
  EXPECT_EQ(MarkedPackageName(u"ZAN9F0E.TMP.complete"), u"ZAN9F0E.TMP");
  for (const Case& c : kCases) {
    EXPECT_EQ(IsPackageFolderName(c.name, u"ZANTU"), c.folder) << Utf16ToUtf8(c.name);
    EXPECT_EQ(IsPackageFileName(c.name, u"ZANTU"), c.file) << Utf16ToUtf8(c.name);
    EXPECT_EQ(IsCompleteMarkName(c.name, u"ZANTU"), c.mark) << Utf16ToUtf8(c.name);
  }
}

}  // namespace
}  // namespace zantu
