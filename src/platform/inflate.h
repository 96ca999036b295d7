#pragma once
// Decompression of a zlib stream (RFC 1950 around deflate data, RFC 1951),
// as PNG pictures hold their pixels, and the two checksums their formats use.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zantu {

// Inflates the zlib stream in `in` into `out`, which it must fill exactly.
// True when the header is valid (deflate, no preset dictionary), every block
// is well formed, the data ends with its final block, the output is exactly
// out.size() bytes and the Adler-32 after the data matches it. Bytes after
// the checksum are ignored. On false the contents of `out` are unspecified.
[[nodiscard]] bool ZlibInflate(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

// Adler-32 of the bytes (RFC 1950), continuing from `adler` (1 to start).
std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler = 1);

// CRC-32 of the bytes (ISO 3309, as PNG chunks carry it), continuing from
// `crc` (0 to start).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace zantu
