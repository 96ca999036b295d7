/*
 * Builds the disk-space label texts from a byte count and the localised units, without querying
 * the volume itself.
 */
#include "wizard/disk_space.h"

#include "platform/number_text.h"

namespace zantu {

std::u16string VolumeRoot(std::u16string_view folder) { return std::u16string(folder.substr(0, kVolumeRootLength)); }

std::u16string AvailableSpaceText(std::uint64_t free_bytes, const SpaceUnits& units) {
  // Strictly greater, so exactly 2^30 bytes reads as 1024 in megabytes. 1.5 times 2^30 reads as 1
  // in gigabytes, the division dropping the rest.
  const bool in_gigabytes = free_bytes > kBytesPerGigabyte;
  const auto figure = free_bytes / (in_gigabytes ? kBytesPerGigabyte : kBytesPerMegabyte);
  return DecimalText(figure) + u' ' + std::u16string(in_gigabytes ? units.gigabytes : units.megabytes);
}

std::u16string RequiredSpaceText(const SpaceUnits& units) {
  // The figure already ends with its space.
  return std::u16string(kRequiredMegabytes) + std::u16string(units.megabytes);
}

void UpdateDiskSpaceTexts(std::optional<std::uint64_t> free_bytes, const SpaceUnits& units, DiskSpaceTexts& texts) {
  if (free_bytes) texts.available = AvailableSpaceText(*free_bytes, units);
  texts.required = RequiredSpaceText(units);
}

}  // namespace zantu
