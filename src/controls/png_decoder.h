#pragma once
// The installer's own PNG decoder, for the forms its pictures take: 8 bits
// per channel, RGB or RGB with alpha, not interlaced. It gives the pixels in
// the 32-bit layouts GDI+ draws from (blue, green, red, alpha in memory, rows
// top-down), so a picture is decoded once, straight into the form in which it
// is drawn. Any other PNG is left to the platform's decoder.
#include <cstdint>
#include <span>
#include <vector>

namespace zantu {

enum class PngDecodeResult {
  kDecoded,
  kCorrupt,      // a PNG whose bytes break the format: no picture
  kUnsupported,  // not a PNG, or one in a form this decoder leaves to another
};

struct DecodedPng {
  int width = 0;
  int height = 0;
  // With alpha: each pixel's colour channels as stored (not pre-multiplied),
  // its alpha in the top byte (GDI+'s 32bppARGB). Without: alpha 255
  // (32bppRGB).
  bool has_alpha = false;
  std::vector<std::uint32_t> pixels;  // width * height, row after row
};

// Checks every chunk's CRC and the pixel data's zlib checksum. Chunks that
// could change what the platform's decoder shows (transparency of an RGB
// picture, gamma, colour profiles, significant bits) make the picture
// unsupported rather than decoded differently. Pictures above kMaxPngPixels
// are unsupported too. On anything but kDecoded, `picture` is untouched.
PngDecodeResult DecodePng(std::span<const std::uint8_t> bytes, DecodedPng& picture);

inline constexpr std::uint64_t kMaxPngPixels = std::uint64_t{1} << 26;

}  // namespace zantu
