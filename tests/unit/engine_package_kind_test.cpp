/*
 * Checks how the package kind is decided: the MSI resource settles it whatever the bytes are, then
 * D0 CF means a database, and anything else, unreadable bytes included, is a setup program.
 */
#include <gtest/gtest.h>

#include "engine/package_kind.h"

namespace zantu {
namespace {

using Bytes = std::optional<std::array<std::uint8_t, 2>>;

TEST(PackageKind, CompoundFileThenResourceDecide) {
  struct Case {
    Bytes bytes;
    bool resource;
    PackageKind kind;
  };
  const Case cases[] = {
      {Bytes{{0xD0, 0xCF}}, false, PackageKind::MsiDatabase},
      {Bytes{{0xCF, 0xD0}}, false, PackageKind::SetupExe},  // little-endian 0xCFD0 is D0 then CF
      {Bytes{{'M', 'Z'}}, false, PackageKind::SetupExe},
      {Bytes{{'M', 'Z'}}, true, PackageKind::MsiWrapperExe},
      {Bytes{{0xD0, 0xCF}}, true, PackageKind::MsiWrapperExe},  // the second test wins
      {std::nullopt, false, PackageKind::SetupExe},             // unreadable
      {std::nullopt, true, PackageKind::MsiWrapperExe},
  };
  for (const Case& c : cases) EXPECT_EQ(DecidePackageKind(c.bytes, c.resource), c.kind);
  // Fixes the numeric values at build time, so reordering the enum stops compilation.
  static_assert(static_cast<int>(PackageKind::SetupExe) == 1 && static_cast<int>(PackageKind::MsiDatabase) == 2 &&
                static_cast<int>(PackageKind::MsiWrapperExe) == 3);
}

}  // namespace
}  // namespace zantu
