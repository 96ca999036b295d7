/*
 * Assigns from the weakest evidence to the strongest, so the order of the tests settles which kind
 * wins when both match.
 */
#include "engine/package_kind.h"

namespace zantu {

PackageKind DecidePackageKind(const std::optional<std::array<std::uint8_t, 2>>& first_two_bytes,
                              bool has_msi_resource_129) {
  PackageKind kind = PackageKind::SetupExe;
  if (first_two_bytes && *first_two_bytes == kMsiDatabaseMagic) kind = PackageKind::MsiDatabase;
  if (has_msi_resource_129) kind = PackageKind::MsiWrapperExe;
  return kind;
}

}  // namespace zantu
