/*
 * Turns integers into UTF-16 digits, by repeated division for decimal and by four-bit shifts for
 * hexadecimal; the signed and prefixed forms build on these two.
 */
#include "platform/number_text.h"

#include <algorithm>

namespace zantu {

namespace {
constexpr std::uint64_t kDecimalBase = 10;
constexpr int kHex32Digits = 8;
constexpr int kBitsPerHexDigit = 4;
constexpr std::uint32_t kHexDigitMask = 0xF;
constexpr char16_t kHexDigits[] = u"0123456789ABCDEF";
}  // namespace

std::u16string DecimalText(std::uint64_t value) {
  std::u16string digits;
  // The body runs before the test, so 0 still gives "0". Digits arrive lowest first: 1365 is
  // collected as "5631" and then reversed.
  do {
    digits.push_back(static_cast<char16_t>(u'0' + value % kDecimalBase));
    value /= kDecimalBase;
  } while (value != 0);
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::u16string SignedDecimalText(std::int64_t value) {
  if (value >= 0) return DecimalText(static_cast<std::uint64_t>(value));
  // Negated in unsigned arithmetic, so the lowest value has its digits too.
  return u"-" + DecimalText(0 - static_cast<std::uint64_t>(value));
}

std::u16string HexDigitsText(std::uint32_t value, int digits) {
  // Keeps the shifts below between 0 and 28, inside the 32-bit value.
  digits = std::clamp(digits, 1, kHex32Digits);
  std::u16string text;
  for (int digit = digits - 1; digit >= 0; --digit)
    text.push_back(kHexDigits[(value >> (digit * kBitsPerHexDigit)) & kHexDigitMask]);
  return text;
}

std::u16string Hex32Text(std::uint32_t value) { return u"0x" + HexDigitsText(value, kHex32Digits); }

}  // namespace zantu
