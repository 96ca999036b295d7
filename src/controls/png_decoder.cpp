/*
 * Decodes a PNG in two stages: a walk over the chunks that checks them and gathers the compressed
 * data, then one inflate followed by unfiltering and packing row by row. Rows must go top to
 * bottom, because a filter may refer to the row above in its restored form, and all rows are
 * restored inside the inflated buffer itself. The walk separates broken files from well-formed
 * ones of another kind, which decides between the corrupt and unsupported results. The caller's
 * picture is written only after the last row has succeeded.
 */
#include "controls/png_decoder.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/inflate.h"

namespace zantu {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFFu;
constexpr std::size_t kChunkFrame = 12;  // length, type, CRC
constexpr std::size_t kHeaderLength = 13;
constexpr std::uint8_t kColourRgb = 2;
constexpr std::uint8_t kColourRgbAlpha = 6;
// Four such matches fit in a byte: 4 * 258 = 1032.
constexpr std::size_t kMostInflatedPerByte = 1032;  // 258 bytes from each 2 bits of a fixed-code match

// The array of 5 is four letters and the terminator. The first letter lands in the top byte, as
// ReadBe32 reads it from the file, so "IHDR" gives 0x49484452 and types compare as plain integers.
constexpr std::uint32_t ChunkType(const char (&name)[5]) {
  return (std::uint32_t{static_cast<std::uint8_t>(name[0])} << 24) |
         (std::uint32_t{static_cast<std::uint8_t>(name[1])} << 16) |
         (std::uint32_t{static_cast<std::uint8_t>(name[2])} << 8) | std::uint32_t{static_cast<std::uint8_t>(name[3])};
}
constexpr std::uint32_t kHeader = ChunkType("IHDR");
constexpr std::uint32_t kPalette = ChunkType("PLTE");
constexpr std::uint32_t kData = ChunkType("IDAT");
constexpr std::uint32_t kEnd = ChunkType("IEND");
// Ancillary chunks that would make the platform's decoder show other pixels
// than the stored ones.
constexpr std::array<std::uint32_t, 6> kPixelChangingChunks = {ChunkType("tRNS"), ChunkType("gAMA"), ChunkType("sRGB"),
                                                               ChunkType("iCCP"), ChunkType("cHRM"), ChunkType("sBIT")};

constexpr std::uint32_t ReadBe32(const std::uint8_t* bytes) {
  // Each byte is widened before the shift; as a promoted int, a byte of 0x80 or more moved up by
  // 24 would reach the sign bit.
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

// Bit 0x20 of an ASCII letter marks lower case: 't' (0x74) has it, 'I' (0x49) does not.
bool IsCritical(std::uint32_t type) { return (type & 0x20000000u) == 0; }  // an upper-case first letter

// Whether the header's bit depth and colour type are a combination the format allows.
bool ValidDepth(std::uint8_t colour, std::uint8_t depth) {
  // Lets DecodePng tell a broken header from one it merely does not handle: RGB at depth 4 fails
  // here and is corrupt, RGB at depth 16 passes here and is later unsupported.
  switch (colour) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;
    default:
      return false;
  }
}

int Paeth(int left, int up, int up_left) {
  const int to_left = std::abs(up - up_left);  // |estimate - left|, estimate = left + up - up_left
  const int to_up = std::abs(left - up_left);
  const int to_up_left = std::abs(left + up - 2 * up_left);
  // Ties go to left, then up, then up_left; the encoder used this order, so another would restore
  // wrong bytes. For left 10, up 20, up_left 5 the distances are 15, 5 and 20, and up is chosen.
  if (to_left <= to_up && to_left <= to_up_left) return left;
  return to_up <= to_up_left ? up : up_left;
}

// Undoes one row's filter in place, given the row above (unfiltered), or
// null for the first row. False on an unknown filter.
bool UnfilterRow(std::uint8_t filter, std::uint8_t* __restrict row, const std::uint8_t* __restrict above,
                 std::size_t row_bytes, std::size_t pixel_bytes) {
  // Sums wrap modulo 256 as the format requires: 200 + 100 is stored as 44. Bytes are restored
  // from left to right, since filters 1, 3 and 4 read the already restored byte one pixel back.
  switch (filter) {
    case 0:
      return true;
    case 1:
      // The first pixel has no left neighbour, which counts as zero, so it stays as stored.
      for (std::size_t i = pixel_bytes; i < row_bytes; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + row[i - pixel_bytes]);
      return true;
    case 2:
      if (above)
        for (std::size_t i = 0; i < row_bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < pixel_bytes; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + ((above ? above[i] : 0) >> 1));
      // The addition is done in int, so 255 + 255 halves to 255 without losing the carry.
      for (std::size_t i = pixel_bytes; i < row_bytes; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + ((row[i - pixel_bytes] + (above ? above[i] : 0)) >> 1));
      return true;
    case 4:
      if (!above) {
        // With no row above, the predictor is always the left byte: Sub.
        for (std::size_t i = pixel_bytes; i < row_bytes; ++i)
          row[i] = static_cast<std::uint8_t>(row[i] + row[i - pixel_bytes]);
        return true;
      }
      // With left and up_left both zero the Paeth predictor always comes out as the byte above.
      for (std::size_t i = 0; i < pixel_bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      for (std::size_t i = pixel_bytes; i < row_bytes; ++i)
        row[i] = static_cast<std::uint8_t>(row[i] + Paeth(row[i - pixel_bytes], above[i], above[i - pixel_bytes]));
      return true;
    default:
      return false;
  }
}

}  // namespace

PngDecodeResult DecodePng(std::span<const std::uint8_t> bytes, DecodedPng& picture) {
  // The size test comes first because std::equal reads all 8 signature bytes.
  if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()))
    return PngDecodeResult::kUnsupported;

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint8_t colour = 0;
  bool header_seen = false;
  bool end_seen = false;
  // The pixel data: one IDAT's bytes where there is one, else all of them joined.
  std::span<const std::uint8_t> data;
  std::vector<std::uint8_t> joined;
  // IDAT chunks must follow one another directly; kAfter means that their run has ended and a
  // further one is an error.
  enum class DataState { kBefore, kIn, kAfter } data_state = DataState::kBefore;

  std::size_t at = kSignature.size();
  while (!end_seen) {
    // `at` never passes the end, so the subtraction cannot wrap. A file that stops before IEND
    // fails here.
    if (bytes.size() - at < kChunkFrame) return PngDecodeResult::kCorrupt;
    const std::uint32_t length = ReadBe32(bytes.data() + at);
    const std::uint32_t type = ReadBe32(bytes.data() + at + 4);
    // Compared by subtraction, since at + length could wrap where size_t has 32 bits.
    if (length > kMaxChunkLength || bytes.size() - at - kChunkFrame < length) return PngDecodeResult::kCorrupt;
    // The CRC covers the type and the body but not the length field.
    const std::span<const std::uint8_t> typed = bytes.subspan(at + 4, 4 + std::size_t{length});
    const std::span<const std::uint8_t> body = typed.subspan(4);
    const std::uint32_t stored_crc = ReadBe32(bytes.data() + at + 8 + length);
    // Advanced before the chunk is examined, so that the `continue` below still moves on.
    at += kChunkFrame + length;

    if (!header_seen && type != kHeader) return PngDecodeResult::kCorrupt;
    if (!IsCritical(type)) {
      for (const std::uint32_t changing : kPixelChangingChunks)
        if (type == changing) return PngDecodeResult::kUnsupported;
      // Only ancillary chunks need to end the run: after pixel data, any critical chunk other than
      // IDAT either fails or finishes the loop.
      if (data_state == DataState::kIn) data_state = DataState::kAfter;
      continue;  // ancillary: not read, so its CRC does not matter either
    }
    if (Crc32(typed) != stored_crc) return PngDecodeResult::kCorrupt;

    if (type == kHeader) {
      if (header_seen || length != kHeaderLength) return PngDecodeResult::kCorrupt;
      header_seen = true;
      width = ReadBe32(body.data());
      height = ReadBe32(body.data() + 4);
      const std::uint8_t depth = body[8];
      colour = body[9];
      const std::uint8_t compression = body[10];
      const std::uint8_t filter = body[11];
      const std::uint8_t interlace = body[12];
      // What the format forbids is tested before what this decoder leaves out, so a header with
      // both troubles counts as corrupt.
      if (width == 0 || height == 0 || width > kMaxChunkLength || height > kMaxChunkLength ||
          !ValidDepth(colour, depth) || compression != 0 || filter != 0 || interlace > 1)
        return PngDecodeResult::kCorrupt;
      // The product is taken in 64 bits; 65536 * 65536 would be 0 in 32. A picture of 8192 * 8192
      // is exactly 2^26 pixels and still passes.
      if (depth != 8 || (colour != kColourRgb && colour != kColourRgbAlpha) || interlace != 0 ||
          std::uint64_t{width} * height > kMaxPngPixels)
        return PngDecodeResult::kUnsupported;
    } else if (type == kPalette) {
      if (data_state != DataState::kBefore) return PngDecodeResult::kCorrupt;  // a suggested palette, not used
    } else if (type == kData) {
      if (data_state == DataState::kAfter) return PngDecodeResult::kCorrupt;
      if (data_state == DataState::kBefore) {
        data = body;
      } else {
        // Copying starts only with a second IDAT, so the usual single chunk is read in place. The
        // span is set again after each insert, which may have moved the vector's storage.
        if (joined.empty()) joined.assign(data.begin(), data.end());
        joined.insert(joined.end(), body.begin(), body.end());
        data = joined;
      }
      data_state = DataState::kIn;
    } else if (type == kEnd) {
      end_seen = true;
    } else {
      return PngDecodeResult::kCorrupt;  // a critical chunk this format does not have
    }
  }
  if (data_state == DataState::kBefore) return PngDecodeResult::kCorrupt;

  const bool alpha = colour == kColourRgbAlpha;
  const std::size_t pixel_bytes = alpha ? 4 : 3;
  const std::size_t row_bytes = std::size_t{width} * pixel_bytes;
  // Each row carries one filter byte before its pixels: 10 by 2 in RGB is 2 * (30 + 1) = 62 bytes.
  const std::size_t raw_size = std::size_t{height} * (row_bytes + 1);
  // Deflate makes at most 258 bytes of 2 bits: data that could never fill
  // the picture is corrupt before its pixels are allocated.
  if (raw_size / kMostInflatedPerByte > data.size()) return PngDecodeResult::kCorrupt;
  // Not zeroed first: the inflater fills every byte or fails.
  const std::unique_ptr<std::uint8_t[]> raw(new std::uint8_t[raw_size]);
  if (!ZlibInflate(data, {raw.get(), raw_size})) return PngDecodeResult::kCorrupt;

  std::vector<std::uint32_t> pixels(std::size_t{width} * height);
  std::uint32_t* to = pixels.data();
  std::uint8_t* row = raw.get();
  const std::uint8_t* above = nullptr;
  for (std::uint32_t y = 0; y < height; ++y) {
    // Steps over the filter byte, leaving `row` at the pixels.
    const std::uint8_t filter = *row++;
    if (!UnfilterRow(filter, row, above, row_bytes, pixel_bytes)) return PngDecodeResult::kCorrupt;
    const std::uint8_t* from = row;
    // Stored order is red, green, blue, alpha: bytes 10 20 30 80 (hex) become 0x80102030.
    if (alpha) {
      for (std::uint32_t x = 0; x < width; ++x, from += 4)
        *to++ = (std::uint32_t{from[3]} << 24) | (std::uint32_t{from[0]} << 16) | (std::uint32_t{from[1]} << 8) |
                std::uint32_t{from[2]};
    } else {
      for (std::uint32_t x = 0; x < width; ++x, from += 3)
        *to++ = 0xFF000000u | (std::uint32_t{from[0]} << 16) | (std::uint32_t{from[1]} << 8) | std::uint32_t{from[2]};
    }
    // Restored in place by now, which is the form the next row's filter needs.
    above = row;
    row += row_bytes;
  }
  // Both sides are at least 1 and their product at most 2^26, so each fits in an int.
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.has_alpha = alpha;
  picture.pixels = std::move(pixels);
  return PngDecodeResult::kDecoded;
}

}  // namespace zantu
