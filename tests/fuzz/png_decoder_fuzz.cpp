// Feeds arbitrary bytes to the PNG decoder and to the inflater under it. The
// bytes are taken as a PNG after the signature, with each chunk's CRC made
// right (a wrong CRC would stop nearly every input at its first chunk), and
// once more as a zlib stream of a size taken from the input. Neither may
// read or write outside its data, and a decoded picture must be as large as
// its header says.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "controls/png_decoder.h"
#include "platform/inflate.h"

namespace {

std::uint32_t ReadBe32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void WriteBe32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  png.insert(png.end(), data, data + size);
  for (std::size_t at = 8; png.size() - at >= 12;) {
    const std::uint32_t length = ReadBe32(png.data() + at);
    if (length > png.size() - at - 12) break;
    WriteBe32(png.data() + at + 8 + length, zantu::Crc32(std::span(png).subspan(at + 4, 4 + std::size_t{length})));
    at += 12 + length;
  }
  zantu::DecodedPng picture;
  if (zantu::DecodePng(png, picture) == zantu::PngDecodeResult::kDecoded) {
    if (picture.width <= 0 || picture.height <= 0) std::abort();
    if (picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
      std::abort();
  }

  if (size >= 2) {
    std::vector<std::uint8_t> out((std::size_t{data[0]} << 8 | data[1]) * 4);
    (void)zantu::ZlibInflate({data + 2, size - 2}, out);
  }
  return 0;
}
