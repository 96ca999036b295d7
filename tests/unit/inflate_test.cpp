/*
 * Tests the zlib decoder and its two checksums on streams kept as hex text. Streams() pairs each
 * stream with the bytes it must give, and three tests use that table: one decodes it as it is, one
 * with a wrong output size, one with the input cut short. Damaged streams have a table of their
 * own. The decoder fills a buffer that the caller has already sized, so the expected size must be
 * known beforehand.
 */
#include "platform/inflate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zantu {
namespace {

std::vector<std::uint8_t> FromHex(const std::string& hex) {
  std::vector<std::uint8_t> bytes;
  // Testing i + 1 against the size makes an empty string give no bytes, where size() - 1 would
  // wrap round. An odd digit at the end is ignored.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return bytes;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The inputs the streams below were made from (by zlib at level 9, or 0).
std::vector<std::uint8_t> LinesText() {
  // These texts must stay as they are, byte for byte: the hex streams below were made from them
  // and end in their checksum.
  std::string text;
  for (int i = 0; i < 12; ++i)
    text += "line " + std::to_string(i) +
            ": the wizard's pictures are decoded once, into the form in which they are drawn.\n";
  return Bytes(text);
}

std::vector<std::uint8_t> TwoPartText() {
  std::string text;
  for (int i = 0; i < 40; ++i) text += std::to_string(i) + " pictures, " + std::to_string(i * 7) + " flags; ";
  for (int round = 0; round < 3; ++round)
    for (int b = 0; b < 256; ++b) text += static_cast<char>(b);
  // Every byte value from 0 to 255, three times over. Values above 127 may turn negative as char,
  // but Bytes converts them back to the same byte.
  return Bytes(text);
}

struct Stream {
  const char* what;
  std::string hex;
  std::vector<std::uint8_t> expected;
};

// The streams cover the three block types. In the stored one the length 6400 is little-endian for
// 100, the number of bytes expected, and 9bff is its complement.
std::vector<Stream> Streams() {
  const std::vector<std::uint8_t> lines = LinesText();
  return {
      {"empty, one fixed block", "78da030000000001", {}},
      {"fixed block with a back-reference", "78dacb48cdc9c957c8402701680308b1", Bytes("hello hello hello hello")},
      {"dynamic block",
       "78dab5d33b0ec2301084e19e534c47132120e1791bcbdec82b051b6d1c59e1f49070854cb9abd1d7fd8326c1f1891205553fcec27ec4"
       "5b7d994c46381304f13948404e5e1a682a791df7d95ebf0b35aa8fcb67feafcdd574d80d0b7be2b0670edb72d88ec35e38ec95c3de38ec"
       "9dc33e4839b032dbbeb32f40cd6e7c",
       lines},
      {"stored block",
       "78010164009bff6c696e6520303a207468652077697a617264277320706963747572657320617265206465636f646564206f6e63652c20"
       "696e746f2074686520666f726d20696e20776869636820746865792061726520647261776e2e0a6c696e6520313a207468652077eecc"
       "22a9",
       std::vector<std::uint8_t>(lines.begin(), lines.begin() + 100)},
      {"dynamic, empty stored and dynamic blocks",
       "78da54d2bb6d03411443d156b6000743bef942d518862d08502078edfe150d972fbdd901598ed7e3ebeffff7fbfc38caf1f3fcbc9fb7"
       "0316c78eb488ba6b582576ad5ee7aecd6ab45dbbd5ca5d87d7b5ebb4dafaaecb6a0f218a2b2e5bc24907e74df1e0be251f1cb804840b51"
       "44841b012131521713ee0405854b11a2b2a46d642552bfa64c5b3669e95a747159539797c93be465f24e7999bc535e26ef9297ee6591"
       "374a7a9dbc81d4e50df792d779d37b43de48ff0d79c3bdacf2867bd9e48d91babce15e7679237987bc6f000000ffff636064626661"
       "6563e7e0e4e2e6e1e5e3171014121611151397909492969195935750545256515553d7d0d4d2d6d1d5d33730343236313533b7b0b4b2"
       "b6b1b5b37770747276717573f7f0f4f2f6f1f5f30f080c0a0e090d0b8f888c8a8e898d8b4f484c4a4e494d4bcfc8cccacec9cdcb2f28"
       "2c2a2e292d2bafa8acaaaea9adab6f686c6a6e696d6befe8eceaeee9edeb9f3071d2e42953a74d9f3173d6ec3973e7cd5fb070d1e225"
       "4b972d5fb172d5ea356bd7addfb071d3e62d5bb76ddfb173d7ee3d7bf7ed3f70f0d0e123478f1d3f71f2d4e93367cf9dbf70f1d2e52b"
       "57af5dbf71f3d6ed3b77efdd7ff0f0d1e3274f9f3d7ff1f2d5eb376fdfbdfff0f1d3e72f5fbf7dfff1f3d7ef3f7ffffd1ff5ffc8f63f"
       "009058a0f7",
       TwoPartText()},
  };
}

TEST(Inflate, ChecksumsOfKnownInputs) {
  EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32(Bytes("")), 0u);
  EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
  // With no input the result is the starting value, 0 for CRC-32 and 1 for Adler-32.
  EXPECT_EQ(Adler32(Bytes("")), 1u);
  // Continuing from a part gives the whole's checksum.
  const std::vector<std::uint8_t> whole = LinesText();
  const std::span<const std::uint8_t> all(whole);
  // The second argument is the checksum of the first 300 bytes, from which the rest is continued.
  EXPECT_EQ(Crc32(all.subspan(300), Crc32(all.first(300))), Crc32(all));
  EXPECT_EQ(Adler32(all.subspan(300), Adler32(all.first(300))), Adler32(all));
  // Sums kept below the modulus over more than one block of additions.
  const std::vector<std::uint8_t> ones(100000, 0xFF);
  // The low half can be worked out by hand: 1 + 100,000 × 255 is 25,500,001, which leaves 12,332,
  // or 0x302C, when divided by 65,521.
  EXPECT_EQ(Adler32(ones), 0x149A302Cu);
}

TEST(Inflate, EveryKindOfBlockGivesTheOriginal) {
  for (const Stream& stream : Streams()) {
    const std::vector<std::uint8_t> in = FromHex(stream.hex);
    // Filled with 0xAA so that a byte left unwritten cannot pass for a decoded zero.
    std::vector<std::uint8_t> out(stream.expected.size(), 0xAA);
    EXPECT_TRUE(ZlibInflate(in, out)) << stream.what;
    EXPECT_EQ(out, stream.expected) << stream.what;
  }
}

// One byte too many or too few is a failure, even though the stream itself is sound.
TEST(Inflate, TheOutputMustBeExactlyTheSize) {
  for (const Stream& stream : Streams()) {
    const std::vector<std::uint8_t> in = FromHex(stream.hex);
    std::vector<std::uint8_t> longer(stream.expected.size() + 1);
    EXPECT_FALSE(ZlibInflate(in, longer)) << stream.what;
    // There is no shorter buffer than an empty one, and size() - 1 would wrap round to a huge
    // number.
    if (stream.expected.empty()) continue;
    std::vector<std::uint8_t> shorter(stream.expected.size() - 1);
    EXPECT_FALSE(ZlibInflate(in, shorter)) << stream.what;
  }
}

// The cuts run from no input at all to a single missing byte. Those in the last four bytes leave
// the data whole and shorten only the Adler-32, and must fail too.
TEST(Inflate, EveryShortenedStreamFails) {
  for (const Stream& stream : Streams()) {
    const std::vector<std::uint8_t> in = FromHex(stream.hex);
    std::vector<std::uint8_t> out(stream.expected.size());
    for (std::size_t size = 0; size < in.size(); ++size)
      EXPECT_FALSE(ZlibInflate(std::span(in).first(size), out)) << stream.what << " cut to " << size;
  }
}

TEST(Inflate, BrokenStreamsFail) {
  const std::vector<std::uint8_t> hello = Bytes("hello hello hello hello");
  struct Case {
    const char* what;
    std::string hex;
    std::size_t size;
  };
  // The first two bytes, read as one big-endian number, must divide by 31: 0x78DA is 30,938, or 31
  // × 998, and 0x78DB is one more. In the stored block the length is 3, whose complement is
  // 0xFFFC, while the stream says 0xFFFD. Three codes of one bit cannot exist, as one bit tells
  // only two apart.
  const Case cases[] = {
      {"method 7, not deflate", "77dacb48cdc9c957c8402701680308b1", hello.size()},
      {"a window above 32 KiB", "88dacb48cdc9c957c8402701680308b1", hello.size()},
      {"header check bits wrong", "78dbcb48cdc9c957c8402701680308b1", hello.size()},
      {"preset dictionary asked for", "78f9cb48cdc9c957c8402701680308b1", hello.size()},
      {"Adler-32 one off", "78dacb48cdc9c957c8402701680308b2", hello.size()},
      {"stored length and its complement disagree", "7801010300fdff616263024d0127", 3},
      {"block type 3", "78010700000001", 0},
      // A fixed block whose first symbol is a match: there is nothing to copy from.
      {"distance before the start", "780103020002d30169", 3},
      // A dynamic block whose code-length code has three codes of one bit.
      {"over-subscribed code lengths", "78010500920000000001", 0},
      // A dynamic block whose first code length is "repeat the previous one".
      {"repeat of no previous length", "78010500022400000001", 0},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> out(c.size);
    EXPECT_FALSE(ZlibInflate(FromHex(c.hex), out)) << c.what;
  }
  // The stored block above with its complement right.
  std::vector<std::uint8_t> abc(3);
  // Shows that the row above fails because of the complement, as fd against fc is the only
  // difference.
  EXPECT_TRUE(ZlibInflate(FromHex("7801010300fcff616263024d0127"), abc));
  EXPECT_EQ(abc, Bytes("abc"));
  // Bytes after the checksum are not the stream's.
  std::vector<std::uint8_t> trailing = FromHex("78dacb48cdc9c957c8402701680308b1");
  trailing.push_back(0x55);
  std::vector<std::uint8_t> out(hello.size());
  EXPECT_TRUE(ZlibInflate(trailing, out));
  EXPECT_EQ(out, hello);
}

}  // namespace
}  // namespace zantu
