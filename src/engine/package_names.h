#pragma once
// The names of the package's home in the temporary folder, as the run that
// makes it writes them and as a later run recognises what a killed run left:
//   <prefix>-XXXXXXXX                the private folder (random digits)
//   <first three>XXXX.TMP            the package, in it (random digits)
//   <first three>XXXX.TMP.complete   beside a package that was downloaded whole
// The digits are upper-case hexadecimal; when recognising, letter case does
// not matter, as in the file system's names.
#include <string>
#include <string_view>

namespace zantu {

inline constexpr int kPackageFolderDigits = 8;
inline constexpr int kPackageFileDigits = 4;
inline constexpr std::size_t kPackageFilePrefixLength = 3;
inline constexpr char16_t kPackageFileExtension[] = u".TMP";
inline constexpr char16_t kCompleteMarkSuffix[] = u".complete";

// The private folder's name for the prefix and the digits' text.
std::u16string PackageFolderName(std::u16string_view prefix, std::u16string_view digits);
// The package's name for the prefix and the digits' text.
std::u16string PackageFileName(std::u16string_view prefix, std::u16string_view digits);

bool IsPackageFolderName(std::u16string_view name, std::u16string_view prefix);
bool IsPackageFileName(std::u16string_view name, std::u16string_view prefix);
// A package file's name followed by kCompleteMarkSuffix.
bool IsCompleteMarkName(std::u16string_view name, std::u16string_view prefix);
// The package file a mark stands beside: the name without the suffix.
std::u16string_view MarkedPackageName(std::u16string_view mark);

}  // namespace zantu
