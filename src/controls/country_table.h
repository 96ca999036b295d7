#pragma once
// The country list: 193 rows, each a name and the PNG resource of its flag,
// added to the list in row order.
#include <cstddef>
#include <string_view>

namespace zantu {

inline constexpr std::size_t kCountryCount = 193;

// The flag resources run from 1049 in row order, except that row 59 carries
// 1241 and the rows after it continue from 1108.
inline constexpr int kFirstFlagId = 1049;
inline constexpr std::size_t kOddFlagRow = 59;
inline constexpr int kOddFlagId = 1241;

constexpr int CountryFlagId(std::size_t row) {
  if (row < kOddFlagRow) return kFirstFlagId + static_cast<int>(row);
  if (row == kOddFlagRow) return kOddFlagId;
  return kFirstFlagId - 1 + static_cast<int>(row);
}
static_assert(CountryFlagId(0) == 1049 && CountryFlagId(58) == 1107);
static_assert(CountryFlagId(59) == 1241 && CountryFlagId(60) == 1108);
static_assert(CountryFlagId(kCountryCount - 1) == 1240);

// The name of a row, empty for a row past the end.
std::u16string_view CountryName(std::size_t row);

}  // namespace zantu
