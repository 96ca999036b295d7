#pragma once
// The texts of the two disk-space labels of the licence and folder page.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zantu {

inline constexpr std::uint64_t kBytesPerGigabyte = 1073741824;  // 2^30
inline constexpr std::uint64_t kBytesPerMegabyte = 1048576;     // 2^20
inline constexpr std::size_t kVolumeRootLength = 3;             // "C:\"
inline constexpr char16_t kRequiredMegabytes[] = u"14 ";

// The localised unit names (Get_Text(ELI_Unit_MB) and Get_Text(ELI_Unit_GB)).
struct SpaceUnits {
  std::u16string_view megabytes;
  std::u16string_view gigabytes;
};

// The two label strings, held by the dialog between refreshes.
struct DiskSpaceTexts {
  std::u16string available;
  std::u16string required;
};

// The first three characters of the folder text (fewer when it is shorter),
// taken as the volume root to ask about. A network path gives no root the
// query accepts, so its query fails.
std::u16string VolumeRoot(std::u16string_view folder);

// Above 2^30 free bytes: whole gigabytes, rounded down, a space and the GB
// unit; otherwise whole megabytes, rounded down, a space and the MB unit.
std::u16string AvailableSpaceText(std::uint64_t free_bytes, const SpaceUnits& units);

// "14 " and the MB unit.
std::u16string RequiredSpaceText(const SpaceUnits& units);

// UpdateDiskSpace's rule: free_bytes is the volume's total number of free
// bytes, or nullopt when the query failed, in which case the available text
// keeps its previous value. The required text is always set.
void UpdateDiskSpaceTexts(std::optional<std::uint64_t> free_bytes, const SpaceUnits& units, DiskSpaceTexts& texts);

}  // namespace zantu
