#pragma once
// The command lines of the installation. The earlier editions are removed by
// product code through msiexec; the package is started by kind. The package
// path is put between double quotes (a temporary folder may hold blanks), the
// destination folder too. msiexec starts in the system folder, a package
// program in the package's own folder.
#include <string>
#include <string_view>

#include "engine/package_kind.h"
#include "engine/process_port.h"

namespace zantu {

inline constexpr char16_t kEarlierEditionA[] = u"{3B7D2E91-A04C-4F58-B6E2-19C8D7F05A3E}";
inline constexpr char16_t kEarlierEditionB[] = u"{E82F6A14-5C93-4D07-A1B8-3F0E9C26D471}";

// The two forms of an earlier edition's removal command.
enum class RemovalForm {
  kShort,      // "msiexec /uninstall <product code> SHOWSURV=NO /quiet"
  kNoRestart,  // the same with " /norestart"
};

// The command that removes the earlier edition with that product code
// (kEarlierEditionA or kEarlierEditionB) in that form.
ProcessCommand EarlierEditionRemoval(std::u16string_view product_code, RemovalForm form);

// SetupExe: "<package>" /S
// MsiDatabase: msiexec /package "<package>" /quiet /norestart INSTALLDIR="<folder>"
// MsiWrapperExe: "<package>" /quiet INSTALLDIR="<folder>"
// The folder must have passed the destination folder's check: it holds no
// double quote and, unless it is a drive's root, does not end with a
// backslash.
ProcessCommand InstallCommand(PackageKind kind, const std::u16string& package_path, const std::u16string& folder);

}  // namespace zantu
