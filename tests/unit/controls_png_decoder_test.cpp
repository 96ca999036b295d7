/*
 * Checks the PNG decoder against files built here byte by byte. Sample makes a picture, Filtered
 * applies the row filters, ZlibStored wraps the rows in an uncompressed zlib stream, and Chunk
 * adds length and CRC. The tests then decode the good file, or replace parts of it, and expect one
 * of three answers: decoded, unsupported or corrupt. Since the encoder is separate from the
 * decoder, an error in one is not hidden by the same error in the other.
 */
#include "controls/png_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/inflate.h"

namespace zantu {
namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG lengths, sizes and CRCs, and zlib's Adler-32, are stored high byte first.
void PutBe32(Bytes& to, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) to.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A zlib stream of stored blocks holding `data`.
Bytes ZlibStored(const Bytes& data) {
  // The zlib header: deflate with a 32 KB window. The two bytes read as one number, 0x7801, must
  // be a multiple of 31.
  Bytes out = {0x78, 0x01};
  std::size_t at = 0;
  // The loop runs at least once, so empty data still gives the final block that a stream must
  // have.
  do {
    // A stored block has a 16-bit length, so longer data needs several blocks.
    const std::size_t n = std::min<std::size_t>(data.size() - at, 65535);
    // Bit 0 marks the last block; the two type bits above it are 0 for a stored block.
    out.push_back(at + n == data.size() ? 1 : 0);
    out.push_back(static_cast<std::uint8_t>(n));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    // The length is followed by its complement, both low byte first. For 290 bytes, 0x0122, the
    // four bytes are 22 01 DD FE.
    out.push_back(static_cast<std::uint8_t>(~n));
    out.push_back(static_cast<std::uint8_t>(~n >> 8));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < data.size());
  // Taken over the data before wrapping, not over the block headers.
  PutBe32(out, Adler32(data));
  return out;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// One chunk: length, type, body, CRC over type and body.
Bytes Chunk(const std::string& type, const Bytes& body) {
  Bytes typed(type.begin(), type.end());
  typed.insert(typed.end(), body.begin(), body.end());
  Bytes out;
  // The length counts the body alone, so a chunk is 12 bytes longer than its body and an empty one
  // takes 12 bytes.
  PutBe32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), typed.begin(), typed.end());
  PutBe32(out, Crc32(typed));
  return out;
}

Bytes Header(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colour,
             std::uint8_t interlace = 0) {
  Bytes body;
  PutBe32(body, width);
  PutBe32(body, height);
  // The two zeros are the compression and filter methods, for which PNG defines only 0. The body
  // is 13 bytes, the whole chunk 25.
  body.insert(body.end(), {depth, colour, 0, 0, interlace});
  return Chunk("IHDR", body);
}

int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  // The order of the tests settles ties: left first, then up, then up-left. With a = 8, b = 11, c
  // = 10, p is 9 and the distances are 1, 2, 1, so a is chosen over c. The decoder must break ties
  // the same way, or the rows come out wrong.
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// The rows of `channels`-byte pixels, row y filtered with filters[y % size].
Bytes Filtered(const std::vector<Bytes>& rows, int channels, const std::vector<int>& filters) {
  Bytes out;
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const int filter = filters[y % filters.size()];
    out.push_back(static_cast<std::uint8_t>(filter));
    for (std::size_t i = 0; i < rows[y].size(); ++i) {
      const int x = rows[y][i];
      // The neighbours are bytes of the unfiltered picture, one whole pixel back, since the
      // decoder predicts from rows it has already restored. Outside the picture they count as 0.
      const int left = i >= static_cast<std::size_t>(channels) ? rows[y][i - channels] : 0;
      const int up = y > 0 ? rows[y - 1][i] : 0;
      const int up_left = y > 0 && i >= static_cast<std::size_t>(channels) ? rows[y - 1][i - channels] : 0;
      const int predicted = filter == 1   ? left
                            : filter == 2 ? up
                            : filter == 3 ? (left + up) / 2
                            : filter == 4 ? Paeth(left, up, up_left)
                                          : 0;
      // The difference is kept modulo 256: 3 - 250 is stored as 9, and 9 + 250 gives 3 again.
      out.push_back(static_cast<std::uint8_t>(x - predicted));
    }
  }
  return out;
}

// A picture of scattered values, so that each filter's predictor (left, up,
// up-left, their average, Paeth's choice) differs from the others, its rows
// filtered with each of the five filters in turn.
struct Sample {
  // Ten rows use each of the five default filters twice.
  int width = 7;
  int height = 10;
  int channels;
  std::vector<Bytes> rows;
  explicit Sample(int channel_count) : channels(channel_count) {
    // A fixed start value gives the same picture on each run, so a failure can be repeated.
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
      Bytes row;
      for (int x = 0; x < width * channels; ++x) {
        state = state * 1103515245u + 12345u;
        // The middle bits are taken because the lowest bits of such a generator repeat after a few
        // steps.
        row.push_back(static_cast<std::uint8_t>(state >> 16));
      }
      rows.push_back(row);
    }
  }
  // Pixels are expected as 0xAARRGGBB, with full alpha if the picture has no alpha channel.
  std::uint32_t Expected(int x, int y) const {
    const std::uint8_t* p = rows[y].data() + x * channels;
    const std::uint32_t alpha = channels == 4 ? p[3] : 0xFF;
    return (alpha << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
  // Tests may replace this before calling Png or Data, which read it on each call.
  std::vector<int> filters = {0, 1, 2, 3, 4};
  Bytes Data() const { return ZlibStored(Filtered(rows, channels, filters)); }
  // The extra chunks go between IHDR and IDAT. Colour type 6 is RGB with alpha, 2 is RGB.
  Bytes Png(const std::vector<Bytes>& before_data = {}) const {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const Bytes header =
        Header(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 8, channels == 4 ? 6 : 2);
    png.insert(png.end(), header.begin(), header.end());
    for (const Bytes& chunk : before_data) png.insert(png.end(), chunk.begin(), chunk.end());
    const Bytes data = Chunk("IDAT", Data());
    png.insert(png.end(), data.begin(), data.end());
    const Bytes end = Chunk("IEND", {});
    png.insert(png.end(), end.begin(), end.end());
    return png;
  }
};

void ExpectPixels(const Bytes& png, const Sample& sample) {
  DecodedPng picture;
  ASSERT_EQ(DecodePng(png, picture), PngDecodeResult::kDecoded);
  EXPECT_EQ(picture.width, sample.width);
  EXPECT_EQ(picture.height, sample.height);
  EXPECT_EQ(picture.has_alpha, sample.channels == 4);
  // Has to stop the function on a mismatch, as the loops below index the pixels by the sample's
  // size.
  ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(sample.width * sample.height));
  for (int y = 0; y < sample.height; ++y)
    for (int x = 0; x < sample.width; ++x)
      ASSERT_EQ(picture.pixels[static_cast<std::size_t>(y * sample.width + x)], sample.Expected(x, y))
          << "pixel " << x << ", " << y;
}

TEST(PngDecoder, RgbAndRgbWithAlphaUnderEveryFilter) {
  // Each filter on a first row (with no row above) and below another row.
  for (const std::vector<int>& filters : {std::vector<int>{0, 1, 2, 3, 4}, std::vector<int>{4, 3, 2, 1, 0}}) {
    for (const int channels : {3, 4}) {
      SCOPED_TRACE(channels);
      SCOPED_TRACE(filters.front());
      Sample sample(channels);
      sample.filters = filters;
      ExpectPixels(sample.Png(), sample);
    }
  }
  // Every row with the same filter, the first one included.
  for (int filter = 0; filter <= 4; ++filter) {
    SCOPED_TRACE(filter);
    Sample sample(4);
    sample.filters = {filter};
    ExpectPixels(sample.Png(), sample);
  }
}

TEST(PngDecoder, DataSplitOverChunksAndChunksNotReadAreAccepted) {
  const Sample sample(4);
  const Bytes data = sample.Data();
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  auto add = [&png](const Bytes& chunk) { png.insert(png.end(), chunk.begin(), chunk.end()); };
  add(Header(7, 10, 8, 6));
  add(Chunk("pHYs", Bytes(9, 1)));
  add(Chunk("PLTE", {1, 2, 3}));  // a suggested palette, not used
  Bytes text = Chunk("tEXt", {'a', 0, 'b'});
  text.back() ^= 0xFF;  // a chunk that is not read may carry a wrong CRC
  add(text);
  // Five bytes end inside the first block's header, between the length and its complement, so the
  // decoder has to treat the IDAT bodies as one stream.
  add(Chunk("IDAT", Bytes(data.begin(), data.begin() + 5)));
  add(Chunk("IDAT", Bytes(data.begin() + 5, data.begin() + 40)));
  add(Chunk("IDAT", Bytes(data.begin() + 40, data.end())));
  add(Chunk("IEND", {}));
  png.insert(png.end(), {1, 2, 3});  // nothing after IEND is read
  ExpectPixels(png, sample);
}

TEST(PngDecoder, FormsItLeavesToThePlatform) {
  const Sample sample(3);
  struct Case {
    const char* what;
    Bytes png;
  };
  auto with_header = [](const Bytes& header) {
    // These files end right after IHDR. They must still come out as unsupported, not corrupt, so
    // the form is judged before the rest of the file is looked for.
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.insert(png.end(), header.begin(), header.end());
    return png;
  };
  std::vector<Case> cases = {
      {"not a PNG", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}},
      {"shorter than the signature", {0x89, 'P', 'N'}},
      {"palette", with_header(Header(4, 4, 8, 3))},
      {"grey", with_header(Header(4, 4, 8, 0))},
      {"16 bits per channel", with_header(Header(4, 4, 16, 6))},
      {"interlaced", with_header(Header(4, 4, 8, 6, 1))},
      {"more pixels than the limit", with_header(Header(1u << 14, 1u << 13, 8, 6))},
  };
  // The sample would decode without the added chunk, so its type alone turns the answer to
  // unsupported. The zero bodies are not meaningful contents for these chunks.
  for (const char* changing : {"tRNS", "gAMA", "sRGB", "iCCP", "cHRM", "sBIT"})
    cases.push_back({changing, sample.Png({Chunk(changing, {0, 0, 0, 0, 0, 0})})});
  for (const Case& c : cases) {
    DecodedPng picture;
    // A marker: an unsupported picture must leave the output as it was.
    picture.width = 99;
    EXPECT_EQ(DecodePng(c.png, picture), PngDecodeResult::kUnsupported) << c.what;
    EXPECT_EQ(picture.width, 99) << c.what;
  }
}

TEST(PngDecoder, BrokenPicturesAreCorruptAndLeaveThePictureAsItWas) {
  const Sample sample(4);
  const Bytes good = sample.Png();
  const std::size_t header_at = 8;
  // 25 is the whole IHDR chunk and the 12 below the empty IEND chunk, so the IDAT chunk lies
  // between data_at and end_at.
  const std::size_t data_at = header_at + 25;
  const std::size_t end_at = good.size() - 12;
  auto changed = [&good](std::size_t at, std::uint8_t value) {
    Bytes png = good;
    png[at] = value;
    return png;
  };
  // Flipping a bit is sure to change the byte, whatever its value was.
  auto flipped = [&good](std::size_t at) {
    Bytes png = good;
    png[at] ^= 0x01;
    return png;
  };
  // Replaces the bytes from `from` up to `to` by the chunk; with both equal it only inserts.
  auto spliced = [&good](std::size_t from, std::size_t to, const Bytes& chunk) {
    Bytes png(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(from));
    png.insert(png.end(), chunk.begin(), chunk.end());
    png.insert(png.end(), good.begin() + static_cast<std::ptrdiff_t>(to), good.end());
    return png;
  };
  // The bare zlib stream: without the 8 bytes of length and type in front, and without the CRC and
  // IEND behind.
  const Bytes data_body(good.begin() + static_cast<std::ptrdiff_t>(data_at + 8), good.end() - 12 - 4);
  Bytes unknown_filter_rows = Filtered(sample.rows, 4, {0});
  // Byte 0 is the first row's filter number; PNG defines 0 to 4.
  unknown_filter_rows[0] = 5;
  Bytes short_rows = Filtered(sample.rows, 4, {0});
  // The row errors are made before wrapping, so Adler-32 and CRC still match and only the row
  // check can find them.
  short_rows.pop_back();
  Bytes long_rows = Filtered(sample.rows, 4, {0});
  long_rows.push_back(0);
  Bytes wrong_adler = ZlibStored(Filtered(sample.rows, 4, {0}));
  wrong_adler.back() ^= 1;
  struct Case {
    const char* what;
    Bytes png;
  };
  // The flip at header_at + 20 hits the interlace byte, not the CRC itself. The answer is corrupt
  // rather than unsupported, so the CRC must be checked before the fields are used. The IDAT
  // length is 301, 0x0000012D: changing its second byte makes it 0x007F012D, far past the end of
  // the file, and changing the first makes it 0x8000012D. ABCD is critical because its first
  // letter is a capital; chunks with a small one may be skipped.
  const Case cases[] = {
      {"header CRC", flipped(header_at + 20)},
      {"data CRC", flipped(data_at + 10)},
      {"end CRC", flipped(good.size() - 1)},
      {"chunk longer than the file", changed(data_at + 1, 0x7F)},
      {"chunk length above 2^31 - 1", changed(data_at, 0x80)},
      {"no IEND", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(end_at))},
      {"IHDR not first", spliced(header_at, header_at, Chunk("tIME", Bytes(7, 0)))},
      {"a second IHDR", spliced(data_at, data_at, Header(7, 10, 8, 6))},
      {"IHDR of 12 bytes", spliced(header_at, data_at, Chunk("IHDR", Bytes(12, 1)))},
      {"zero width", spliced(header_at, data_at, Header(0, 10, 8, 6))},
      {"bit depth 3", spliced(header_at, data_at, Header(7, 10, 3, 6))},
      {"colour type 5", spliced(header_at, data_at, Header(7, 10, 8, 5))},
      {"no IDAT", spliced(data_at, end_at, {})},
      {"an unknown critical chunk", spliced(data_at, data_at, Chunk("ABCD", {}))},
      {"IDAT after another chunk ended the data",
       spliced(end_at, end_at, Concat(Chunk("tEXt", {'a', 0}), Chunk("IDAT", {})))},
      {"unknown row filter", spliced(data_at, end_at, Chunk("IDAT", ZlibStored(unknown_filter_rows)))},
      {"one byte too few", spliced(data_at, end_at, Chunk("IDAT", ZlibStored(short_rows)))},
      {"one byte too many", spliced(data_at, end_at, Chunk("IDAT", ZlibStored(long_rows)))},
      {"data checksum", spliced(data_at, end_at, Chunk("IDAT", wrong_adler))},
      {"data cut short", spliced(data_at, end_at, Chunk("IDAT", Bytes(data_body.begin(), data_body.end() - 9)))},
  };
  for (const Case& c : cases) {
    DecodedPng picture;
    picture.width = 99;
    EXPECT_EQ(DecodePng(c.png, picture), PngDecodeResult::kCorrupt) << c.what;
    EXPECT_EQ(picture.width, 99) << c.what;
    EXPECT_TRUE(picture.pixels.empty()) << c.what;
  }
  // Starts at 8 because a file without its full signature is unsupported instead. From there on
  // each cut, even by one byte, loses part of a chunk that must be present.
  for (std::size_t size = 8; size < good.size(); ++size) {
    DecodedPng picture;
    EXPECT_EQ(DecodePng(std::span(good).first(size), picture), PngDecodeResult::kCorrupt) << "cut to " << size;
  }
}

}  // namespace
}  // namespace zantu
