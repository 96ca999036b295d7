#pragma once
// The product's name and every name made of it: the one place it is spelled.
#include <string_view>

namespace zantu::product_names {

inline constexpr char16_t kProduct[] = u"ZANTU PC Cleaner";
inline constexpr char16_t kFamily[] = u"ZANTU PC Utilities";

// The family's folder with the product's below it: under HKCU\Software for
// the settings key, under the program-files folder for the installation.
inline constexpr char16_t kFamilyAndProduct[] = u"ZANTU PC Utilities\\ZANTU PC Cleaner";
inline constexpr char16_t kSettingsKeyPath[] = u"Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
// The installed product's executable and its link on the all-users desktop.
inline constexpr char16_t kExecutable[] = u"ZANTU PC Cleaner.exe";
inline constexpr char16_t kDesktopLink[] = u"ZANTU PC Cleaner.lnk";
// The start-up entry's value name under RunOnce.
inline constexpr char16_t kStartUpEntry[] = u"ZANTU PC Cleaner Windows service";
// The installer's own window and message boxes.
inline constexpr char16_t kWizardTitle[] = u"ZANTU PC Cleaner Installer";
inline constexpr char16_t kSetupCaption[] = u"ZANTU PC Cleaner Setup";

// Each name above is the product's, or the family's, with a fixed affix: a
// change of the name that misses one of them does not compile.
namespace spelling {
// True when text is first, second and third one after the other.
constexpr bool Joins(std::u16string_view text, std::u16string_view first, std::u16string_view second,
                     std::u16string_view third = {}) {
  return text.size() == first.size() + second.size() + third.size() && text.starts_with(first) &&
         text.substr(first.size(), second.size()) == second && text.ends_with(third);
}
static_assert(Joins(kFamilyAndProduct, kFamily, u"\\", kProduct));
static_assert(Joins(kSettingsKeyPath, u"Software\\", kFamilyAndProduct));
static_assert(Joins(kExecutable, kProduct, u".exe"));
static_assert(Joins(kDesktopLink, kProduct, u".lnk"));
static_assert(Joins(kStartUpEntry, kProduct, u" Windows service"));
static_assert(Joins(kWizardTitle, kProduct, u" Installer"));
static_assert(Joins(kSetupCaption, kProduct, u" Setup"));
}  // namespace spelling

}  // namespace zantu::product_names
