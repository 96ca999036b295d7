#pragma once
// The distribution block: KEY=VALUE entries appended to the installer's file.
//
// Byte format, all numbers 32-bit little-endian, text UTF-16LE:
//   for each entry, in command-line order:
//     text   2 * (characters + 1) bytes, the characters and one NUL
//     length 4 bytes, the byte length of the text field (NUL included)
//   count  4 bytes, the number of entries
//   marker 20 bytes of 0x44
// Readers work backwards from the last marker, so data appended later does not
// hide the block. In a signed file only the bytes before the certificate
// table count: the signature covers them and nothing inside or after the
// table.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/certificate_table.h"
#include "platform/registry_port.h"

namespace zantu {

inline constexpr std::size_t kBlockMarkerSize = 20;
inline constexpr std::uint8_t kBlockMarkerByte = 0x44;
inline constexpr std::int32_t kMaxBlockEntries = 10;

// The block bytes for the entries, exactly as build mode appends them.
std::vector<std::uint8_t> EncodeDistributionBlock(const std::vector<std::u16string>& entries);

enum class BlockStatus {
  kFound,           // a usable block; entries holds 0 to 10 texts
  kNoMarker,        // no run of twenty 0x44 bytes
  kTooManyEntries,  // count above 10: the whole block is ignored
  kBrokenLayout,    // a count or length field reaches outside the file
};

struct BlockScan {
  BlockStatus status = BlockStatus::kNoMarker;
  // List order: the block's last entry first, as the reader walks backwards.
  std::vector<std::u16string> entries;
  std::size_t marker_offset = 0;  // offset of the marker's first byte
  std::size_t block_end = 0;      // offset just past the marker
  std::int32_t count = 0;         // the count field as read
};

// Finds and reads the last block in the bytes. Never reads outside them.
// A count above 10, or a count or length field that would place a field before
// the start of the data, makes the whole block unusable: no entry is used, so
// a damaged block never applies half a distribution.
BlockScan ScanDistributionBlock(const std::uint8_t* data, std::size_t size);

// What the installer reads from the bytes of its own file.
struct InstallerBlockScan {
  BlockScan block;  // the block the installer uses, offsets from the file's start
  // The file's certificate table, when it has one.
  std::optional<CertificateTable> certificate_table;
  // How many bytes from the start were searched: all of them, or those before
  // the certificate table (the padding a signing tool adds before the table is
  // passed over like any other data).
  std::size_t searched = 0;
};

// The last block among the bytes that a signature covers: with a certificate
// table, the bytes before it; without one, the whole file. So a block put into
// or after the table of a signed copy is ignored, and a signed copy stamped
// once more (which breaks its signature) keeps its signed block.
InstallerBlockScan ScanInstallerFile(const std::uint8_t* data, std::size_t size);

// What the dialog takes from the block.
struct DistributionFields {
  std::u16string package_address;
  std::u16string country_code;
  std::u16string wid;
  // The THANKYOU_LINK value the block wrote to the registry, if any: the
  // finish opens this one, never a value read back.
  std::optional<std::u16string> thank_you_link;
};

inline constexpr char16_t kKeyThankYouLink[] = u"THANKYOU_LINK";
inline constexpr char16_t kKeySupportLink[] = u"SUPPORT_LINK";
inline constexpr char16_t kKeyCustomerZoneLink[] = u"CUSTOMERZONE_LINK";
inline constexpr char16_t kKeyJoinLink[] = u"JOIN_LINK";
inline constexpr char16_t kKeyDownloadLink[] = u"DOWNLOAD_LINK";
inline constexpr char16_t kKeyCountryIso2[] = u"COUNTRY_ISO2";
inline constexpr char16_t kKeyWid[] = u"WID";

// Applies the entries, in list order, to the registry (link values and the
// Links history) and to the dialog's fields (the thank-you link among them).
// An entry without "=" stops the application there; what was applied before
// stays. Registry failures are silent.
void ApplyDistributionBlock(const std::vector<std::u16string>& entries, RegistryPort& registry,
                            DistributionFields& fields);

}  // namespace zantu
