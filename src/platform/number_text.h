#pragma once
// Numbers as text for messages and traces.
#include <cstdint>
#include <string>

namespace zantu {

// The decimal digits of the value, without sign, separators or leading zeros:
// "0", "1365", "4294967295".
std::u16string DecimalText(std::uint64_t value);

// The same for a signed value, with "-" before the digits of a negative one.
std::u16string SignedDecimalText(std::int64_t value);

// The lowest `digits` hexadecimal digits of the value (1 to 8), upper-case,
// with leading zeros and no prefix: HexDigitsText(0x1A2B, 8) is "00001A2B".
std::u16string HexDigitsText(std::uint32_t value, int digits);

// "0x" and eight upper-case hexadecimal digits: "0x80004005".
std::u16string Hex32Text(std::uint32_t value);

}  // namespace zantu
