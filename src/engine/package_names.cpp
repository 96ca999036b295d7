/*
 * Builds the folder and file names from a prefix and digits, and checks whether a given name has
 * the same shape. Builders and checks share the length constants, so both sides must change
 * together. A mark is checked by cutting off its suffix and passing the rest to the file check.
 */
#include "engine/package_names.h"

#include "platform/utf16.h"

namespace zantu {

namespace {

bool IsHexDigits(std::u16string_view text, std::size_t count) {
  if (text.size() != count) return false;
  for (const char16_t c : text)
    if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) return false;
  return true;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) { return AsciiUpper(a) == AsciiUpper(b); }

}  // namespace

std::u16string PackageFolderName(std::u16string_view prefix, std::u16string_view digits) {
  return std::u16string(prefix) + u"-" + std::u16string(digits);
}

std::u16string PackageFileName(std::u16string_view prefix, std::u16string_view digits) {
  return std::u16string(prefix.substr(0, kPackageFilePrefixLength)) + std::u16string(digits) + kPackageFileExtension;
}

bool IsPackageFolderName(std::u16string_view name, std::u16string_view prefix) {
  const std::size_t head = prefix.size() + 1;
  // The length test must come first, as it keeps the index and substr calls in range. A
  // five-letter prefix needs 5 + 1 + 8 = 14 characters.
  return name.size() == head + kPackageFolderDigits && EqualIgnoringCase(name.substr(0, prefix.size()), prefix) &&
         name[prefix.size()] == u'-' && IsHexDigits(name.substr(head), kPackageFolderDigits);
}

bool IsPackageFileName(std::u16string_view name, std::u16string_view prefix) {
  // With the prefix "setup" only "set" counts, so "setA1B2.tmp" matches with 3 + 4 + 4 = 11
  // characters.
  const std::u16string_view start = prefix.substr(0, kPackageFilePrefixLength);
  const std::u16string_view extension = kPackageFileExtension;
  return name.size() == start.size() + kPackageFileDigits + extension.size() &&
         EqualIgnoringCase(name.substr(0, start.size()), start) &&
         IsHexDigits(name.substr(start.size(), kPackageFileDigits), kPackageFileDigits) &&
         EqualIgnoringCase(name.substr(start.size() + kPackageFileDigits), extension);
}

bool IsCompleteMarkName(std::u16string_view name, std::u16string_view prefix) {
  const std::u16string_view suffix = kCompleteMarkSuffix;
  return name.size() > suffix.size() && EqualIgnoringCase(name.substr(name.size() - suffix.size()), suffix) &&
         IsPackageFileName(MarkedPackageName(name), prefix);
}

std::u16string_view MarkedPackageName(std::u16string_view mark) {
  const std::u16string_view suffix = kCompleteMarkSuffix;
  // A name shorter than the suffix gives an empty view, where the unsigned subtraction would wrap.
  // The view borrows the caller's text.
  return mark.substr(0, mark.size() >= suffix.size() ? mark.size() - suffix.size() : 0);
}

}  // namespace zantu
