/*
 * Turns a removal or installation request into a ProcessCommand: which program runs, its command
 * line and its working folder. Nothing is started here. Commands for msiexec go through Msiexec,
 * while package programs get the folder cut from their own path.
 */
#include "engine/install_commands.h"

#include <utility>

namespace zantu {

namespace {

constexpr char16_t kRemovalPrefix[] = u"msiexec /uninstall ";
constexpr char16_t kRemovalShortSuffix[] = u" SHOWSURV=NO /quiet";
constexpr char16_t kNoRestart[] = u" /norestart";

// Nothing inside the text is escaped, so it must not hold a double quote itself.
std::u16string Quoted(const std::u16string& text) { return u"\"" + text + u"\""; }

// The package's own folder, which only administrators can write: the folder
// part of its path.
std::u16string PackageFolder(const std::u16string& package_path) {
  // "C:\Temp\a.exe" gives "C:\Temp"; a path without a backslash gives an empty folder.
  const std::size_t separator = package_path.find_last_of(u'\\');
  return separator == std::u16string::npos ? std::u16string() : package_path.substr(0, separator);
}

ProcessCommand Msiexec(std::u16string command_line) {
  // In the system folder: no folder of its own.
  return {.system_msiexec = true, .command_line = std::move(command_line), .working_folder = {}};
}

}  // namespace

ProcessCommand EarlierEditionRemoval(std::u16string_view product_code, RemovalForm form) {
  // The constants carry their own separating blanks, so the product code is appended bare.
  std::u16string command = std::u16string(kRemovalPrefix).append(product_code).append(kRemovalShortSuffix);
  if (form == RemovalForm::kNoRestart) command += kNoRestart;
  return Msiexec(std::move(command));
}

ProcessCommand InstallCommand(PackageKind kind, const std::u16string& package_path, const std::u16string& folder) {
  switch (kind) {
    case PackageKind::MsiDatabase:
      return Msiexec(u"msiexec /package " + Quoted(package_path) + u" /quiet /norestart INSTALLDIR=" + Quoted(folder));
    case PackageKind::MsiWrapperExe:
      return {.system_msiexec = false,
              .command_line = Quoted(package_path) + u" /quiet INSTALLDIR=" + Quoted(folder),
              .working_folder = PackageFolder(package_path)};
    // Leaves the switch for the return below, which does not use the destination folder.
    case PackageKind::SetupExe:
      break;
  }
  return {.system_msiexec = false,
          .command_line = Quoted(package_path) + u" /S",
          .working_folder = PackageFolder(package_path)};
}

}  // namespace zantu
