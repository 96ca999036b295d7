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

// "0x" and eight upper-case hexadecimal digits: "0x80004005".
std::u16string Hex32Text(std::uint32_t value);

}  // namespace zantu
