// The picture table of the built installer: every "PNG" resource the wizard
// and its controls read is there, at its size, with or without alpha as the
// table says, and GDI+ decodes it at that size; there are no others.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "skin_pixels.h"

namespace zantu::systest::skin {
namespace {

// Identifiers first to last, each of this width and of a height in
// [min_height, max_height] (the flags vary in height).
struct SizeRow {
  int first;
  int last;
  int width;
  int min_height;
  int max_height;
};

constexpr SizeRow kSizes[] = {
    {132, 132, 798, 525, 525},  // background
    {175, 175, 695, 60, 60},    // header band
    {176, 176, 695, 210, 210},  // panel
    {165, 174, 695, 60, 60},    // language buttons
    {177, 179, 336, 42, 42},    // English headings A to C
    {205, 205, 336, 42, 42},    // English heading D
    {195, 196, 430, 43, 43},    // French headings A, B
    {202, 202, 430, 43, 43},    // French heading C
    {207, 207, 430, 43, 43},    // French heading D
    {191, 192, 415, 42, 42},    // German headings A, B
    {201, 201, 415, 41, 41},    // German heading C
    {206, 206, 415, 45, 45},    // German heading D
    {199, 199, 395, 41, 41},    // Spanish heading A
    {200, 200, 395, 42, 42},    // Spanish heading B
    {204, 204, 395, 42, 42},    // Spanish heading C
    {209, 209, 351, 45, 45},    // Spanish heading D
    {197, 198, 430, 43, 43},    // Italian headings B, A
    {203, 203, 430, 43, 43},    // Italian heading C
    {208, 208, 430, 43, 43},    // Italian heading D
    {193, 194, 336, 42, 42},    // copies of 177 and 178
    {190, 190, 113, 80, 80},    // contact picture
    {210, 215, 113, 80, 80},    // banner pictures
    {137, 139, 48, 70, 70},     // Help
    {180, 182, 62, 23, 23},     // Browse
    {187, 189, 88, 26, 26},     // Next, Back, Cancel
    {218, 220, 44, 18, 18},     // close box
    {221, 221, 64, 21, 21},     // progress: marquee block
    {1249, 1249, 1, 21, 21},    // progress: fill column
    {1250, 1250, 1, 25, 25},    // progress: track column
    {1251, 1252, 4, 25, 25},    // progress: track ends
    {1049, 1049, 16, 20, 20},   // first flag
    {1050, 1051, 20, 20, 20},   // two square flags
    {1052, 1241, 22, 9, 20},    // the other flags
};

// The pictures without alpha; every other one has it.
struct IdRange {
  int first;
  int last;
};
constexpr IdRange kWithoutAlpha[] = {{132, 132}, {165, 176}, {180, 182}, {187, 189}, {221, 221}, {1249, 1252}};

constexpr int kTableCount = [] {
  int count = 0;
  for (const SizeRow& row : kSizes) count += row.last - row.first + 1;
  return count;
}();
static_assert(kTableCount == 252);

constexpr bool HasAlpha(int id) {
  for (const IdRange& range : kWithoutAlpha)
    if (id >= range.first && id <= range.last) return false;
  return true;
}

// PNG colour types, bit depth and the fixed start of a file.
constexpr int kColourTypeRgb = 2;
constexpr int kColourTypeRgba = 6;
constexpr int kBitDepth = 8;
constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderEnd = 8 + 8 + 13;  // signature, chunk length and type, IHDR data

struct Header {
  int width;
  int height;
  int bit_depth;
  int colour_type;
};

// The image header of a PNG file, which must be its first chunk.
std::optional<Header> ReadHeader(const std::string& bytes) {
  if (bytes.size() < kHeaderEnd || bytes.compare(0, 8, reinterpret_cast<const char*>(kSignature), 8) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  const auto big_endian = [&](std::size_t at) {
    return static_cast<int>(
        (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
        (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]));
  };
  return Header{big_endian(16), big_endian(20), static_cast<unsigned char>(bytes[24]),
                static_cast<unsigned char>(bytes[25])};
}

class SkinImagesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(images_.loaded()) << "cannot load " << Narrow(InstallerPath()); }
  static std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

  InstallerImages images_;
};

TEST_F(SkinImagesTest, EveryPictureOfTheTableHasItsSizeAndColourTypeAndDecodes) {
  for (const SizeRow& row : kSizes) {
    for (int id = row.first; id <= row.last; ++id) {
      SCOPED_TRACE("PNG " + std::to_string(id));
      const std::optional<std::string> bytes = images_.Bytes(id);
      ASSERT_TRUE(bytes.has_value()) << "missing";
      const std::optional<Header> header = ReadHeader(*bytes);
      ASSERT_TRUE(header.has_value()) << "no PNG header";
      EXPECT_EQ(header->width, row.width);
      EXPECT_GE(header->height, row.min_height);
      EXPECT_LE(header->height, row.max_height);
      EXPECT_EQ(header->bit_depth, kBitDepth);
      EXPECT_EQ(header->colour_type, HasAlpha(id) ? kColourTypeRgba : kColourTypeRgb);

      const Picture& picture = images_.Png(id);
      ASSERT_FALSE(picture.empty()) << "GDI+ does not decode it";
      EXPECT_EQ(picture.width, header->width);
      EXPECT_EQ(picture.height, header->height);
      EXPECT_EQ((picture.decoded_format & PixelFormatAlpha) != 0, HasAlpha(id)) << Hex(picture.decoded_format);
    }
  }
}

TEST_F(SkinImagesTest, TheInstallerHoldsNoOtherPictures) {
  std::set<int> expected;
  for (const SizeRow& row : kSizes)
    for (int id = row.first; id <= row.last; ++id) expected.insert(id);
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kTableCount)) << "the table names an identifier twice";
  std::vector<int> ids = images_.Ids();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), expected);
  EXPECT_EQ(ids.size(), expected.size());
}

// The copies without a reader are copies; the flags are real pictures, not
// blank tiles.
TEST_F(SkinImagesTest, CopiesAreCopiesAndFlagsAreNotBlank) {
  EXPECT_EQ(images_.Png(193).pixels, images_.Png(177).pixels);
  EXPECT_EQ(images_.Png(194).pixels, images_.Png(178).pixels);
  constexpr int kFirstFlag = 1049;
  constexpr int kLastFlag = 1241;
  for (int id = kFirstFlag; id <= kLastFlag; ++id) {
    const Picture& flag = images_.Png(id);
    std::set<std::uint32_t> colours(flag.pixels.begin(), flag.pixels.end());
    EXPECT_GE(colours.size(), 2u) << "flag " << id << " is one colour";
  }
}

}  // namespace
}  // namespace zantu::systest::skin
