#include "config/distribution_block.h"

#include <algorithm>

#include "config/product_settings.h"
#include "platform/little_endian.h"
#include "platform/number_text.h"
#include "platform/utf16.h"

namespace zantu {

namespace {

constexpr std::size_t kFieldSize = 4;
constexpr std::uint32_t kValueNameChars = 16384;  // longest registry value name plus NUL
constexpr std::uint32_t kLinkDataBytes = 10000;

void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

std::int32_t ReadI32(const std::uint8_t* p) { return static_cast<std::int32_t>(ReadLe32(p)); }

// The offset of the first byte of the last twenty marker bytes, if any: of
// all end positions whose twenty bytes are markers, the highest wins.
bool FindLastMarker(const std::uint8_t* data, std::size_t size, std::size_t* offset) {
  if (size < kBlockMarkerSize) return false;
  std::size_t end = size - 1;  // end position of the window being tested
  while (true) {
    // Test the window from its lowest byte up. The lowest byte that is not a
    // marker lies in every window ending between it and this end, so the next
    // window to test ends just before it: ordinary data is passed twenty
    // bytes a step.
    const std::size_t start = end + 1 - kBlockMarkerSize;
    std::size_t k = start;
    while (k <= end && data[k] == kBlockMarkerByte) ++k;
    if (k > end) {
      *offset = start;
      return true;
    }
    if (k < kBlockMarkerSize) return false;
    end = k - 1;
  }
}

// Whether an existing REG_SZ / REG_EXPAND_SZ value of the Links key holds the link.
bool LinksHistoryHolds(RegistryPort& registry, RegKey links, std::uint32_t value_count, const std::u16string& link) {
  std::vector<char16_t> name(kValueNameChars);
  std::vector<std::uint8_t> data(kLinkDataBytes);
  for (std::uint32_t index = 0; index < value_count; ++index) {
    std::uint32_t name_chars = kValueNameChars;
    std::uint32_t type = reg_type::kNone;
    if (registry.EnumValue(links, index, name.data(), &name_chars, &type, nullptr, nullptr) != reg_status::kSuccess)
      continue;
    if (type != reg_type::kSz && type != reg_type::kExpandSz) continue;
    std::fill(data.begin(), data.end(), 0);
    std::uint32_t size = kLinkDataBytes;
    if (registry.QueryValue(links, std::u16string(name.data(), name_chars), nullptr, data.data(), &size) !=
        reg_status::kSuccess)
      continue;
    if (Utf16FromLeBytes(data.data(), size) == link) return true;
  }
  return false;
}

// Adds the link to the Links history unless it is there. False when the
// number of values cannot be learned, which stops the application.
bool RecordJoinLink(RegistryPort& registry, const std::u16string& link) {
  const std::u16string path = std::u16string(product_settings::kKeyPath) + u"\\" + product_settings::kLinksSubkey;
  ScopedRegKey links(registry);
  if (registry.OpenKey(kCurrentUser, path, RegAccess::kAllAccess, links.receive()) != reg_status::kSuccess &&
      registry.CreateKey(kCurrentUser, path, RegAccess::kAllAccess, links.receive()) != reg_status::kSuccess)
    return true;  // no history for this entry
  std::uint32_t count = 0;
  if (registry.QueryValueCount(links.get(), &count) != reg_status::kSuccess) return false;
  if (LinksHistoryHolds(registry, links.get(), count, link)) return true;
  // Names run "1", "2", ... in order of first application; beyond 9999 they
  // simply get a fifth digit.
  WriteStringValue(registry, links.get(), DecimalText(std::uint64_t{count} + 1), link);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeDistributionBlock(const std::vector<std::u16string>& entries) {
  std::vector<std::uint8_t> out;
  for (const auto& entry : entries) {
    auto text = Utf16LeBytes(entry);
    text.push_back(0);
    text.push_back(0);
    out.insert(out.end(), text.begin(), text.end());
    AppendU32(out, static_cast<std::uint32_t>(text.size()));
  }
  AppendU32(out, static_cast<std::uint32_t>(entries.size()));
  out.insert(out.end(), kBlockMarkerSize, kBlockMarkerByte);
  return out;
}

BlockScan ScanDistributionBlock(const std::uint8_t* data, std::size_t size) {
  BlockScan scan;
  std::size_t marker = 0;
  if (!FindLastMarker(data, size, &marker)) return scan;
  scan.marker_offset = marker;
  scan.block_end = marker + kBlockMarkerSize;
  if (marker < kFieldSize) {
    scan.status = BlockStatus::kBrokenLayout;
    return scan;
  }
  std::size_t position = marker - kFieldSize;  // start of the count field
  scan.count = ReadI32(data + position);
  if (scan.count > kMaxBlockEntries) {
    scan.status = BlockStatus::kTooManyEntries;
    return scan;
  }
  std::vector<std::u16string> entries;
  for (std::int32_t i = 0; i < scan.count; ++i) {
    if (position < kFieldSize) {
      scan.status = BlockStatus::kBrokenLayout;
      return scan;
    }
    position -= kFieldSize;
    const std::int32_t length = ReadI32(data + position);
    if (length <= 0) continue;
    if (static_cast<std::size_t>(length) > position) {
      scan.status = BlockStatus::kBrokenLayout;
      return scan;
    }
    position -= static_cast<std::size_t>(length);
    entries.push_back(Utf16FromLeBytes(data + position, static_cast<std::size_t>(length)));
  }
  scan.entries = std::move(entries);
  scan.status = BlockStatus::kFound;
  return scan;
}

InstallerBlockScan ScanInstallerFile(const std::uint8_t* data, std::size_t size) {
  InstallerBlockScan scan;
  scan.certificate_table = FindCertificateTable(data, size);
  scan.searched = scan.certificate_table ? std::min(scan.certificate_table->offset, size) : size;
  scan.block = ScanDistributionBlock(data, scan.searched);
  return scan;
}

void ApplyDistributionBlock(const std::vector<std::u16string>& entries, RegistryPort& registry,
                            DistributionFields& fields) {
  ScopedRegKey key(registry);
  if (!OpenOrCreateProductKey(registry, RegAccess::kWrite, key)) return;
  for (const auto& entry : entries) {
    const auto equals = entry.find(u'=');
    if (equals == std::u16string::npos) break;
    const std::u16string name = AsciiUpper(entry.substr(0, equals));
    const std::u16string value = entry.substr(equals + 1);
    if (name == kKeyThankYouLink) {
      WriteStringValue(registry, key.get(), product_settings::kThankYouLink, value);
      fields.thank_you_link = value;
    }
    if (name == kKeySupportLink) WriteStringValue(registry, key.get(), product_settings::kSupportLink, value);
    if (name == kKeyCustomerZoneLink) WriteStringValue(registry, key.get(), product_settings::kCustomerZoneLink, value);
    if (name == kKeyDownloadLink) fields.package_address = value;
    if (name == kKeyCountryIso2) fields.country_code = value;
    if (name == kKeyWid) fields.wid = value;
    if (name == kKeyJoinLink) {
      WriteStringValue(registry, key.get(), product_settings::kJoinLink, value);
      if (!RecordJoinLink(registry, value)) break;
    }
  }
}

}  // namespace zantu
