#pragma once
// PackageKind: how the downloaded package is started.
#include <array>
#include <cstdint>
#include <optional>

namespace zantu {

enum class PackageKind : std::int32_t {
  SetupExe = 1,       // the package itself, with "/S"
  MsiDatabase = 2,    // msiexec /package with the package
  MsiWrapperExe = 3,  // the package itself, with "/quiet INSTALLDIR="
};

// The start of a compound file, as in every Windows Installer database.
inline constexpr std::array<std::uint8_t, 2> kMsiDatabaseMagic = {0xD0, 0xCF};

// The first two bytes (nullopt when they could not be read) decide
// MsiDatabase; an "MSI" resource 129 decides MsiWrapperExe and wins when both
// match; otherwise SetupExe.
PackageKind DecidePackageKind(const std::optional<std::array<std::uint8_t, 2>>& first_two_bytes,
                              bool has_msi_resource_129);

}  // namespace zantu
