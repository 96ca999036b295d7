#include "platform/inflate.h"

#include <array>
#include <cstring>
#include <vector>

namespace zantu {
namespace {

constexpr int kMaxCodeBits = 15;
constexpr int kLiteralLengthSymbols = 288;  // 286 and 287 take part in the fixed code but never occur
constexpr int kDistanceSymbols = 32;        // 30 and 31 likewise
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthSymbol = 257;
constexpr int kMaxLengthSymbol = 285;
constexpr int kMaxDistanceSymbol = 29;
constexpr std::uint32_t kAdlerModulus = 65521;
constexpr std::size_t kAdlerBlock = 5552;  // the most bytes before the sums can overflow 32 bits

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                                         33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the code lengths of the code-length code.
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                                           11, 4,  12, 3, 13, 2, 14, 1, 15};

// Bits are taken from the lowest bit of each byte up, as deflate packs them.
// Reading past the end gives zero bits; once more were taken than the input
// holds, the stream is cut short, which the caller checks.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> in) : in_(in) {}

  // At least 32 bits in the buffer (zeros past the end of the input). The
  // bits above the count may hold those of the next input byte, which the
  // next refill puts there again.
  void Refill() {
    if (count_ > 56) return;
    if (in_.size() - next_ >= 8) {
      // Eight bytes at once: those that fit are kept, the rest are read again.
      std::uint64_t word = 0;
      for (int i = 7; i >= 0; --i) word = (word << 8) | in_[next_ + static_cast<std::size_t>(i)];
      buffer_ |= word << count_;
      next_ += static_cast<std::size_t>(63 - count_) >> 3;
      count_ |= 56;
      return;
    }
    while (count_ <= 56) {
      if (next_ < in_.size()) {
        buffer_ |= std::uint64_t{in_[next_]} << count_;
        ++next_;
      } else {
        ++past_end_;
      }
      count_ += 8;
    }
  }
  std::uint32_t Peek(int bits) const { return static_cast<std::uint32_t>(buffer_) & ((1u << bits) - 1); }
  void Drop(int bits) {
    buffer_ >>= bits;
    count_ -= bits;
  }
  std::uint32_t Take(int bits) {
    if (count_ < bits) Refill();
    const std::uint32_t value = Peek(bits);
    Drop(bits);
    return value;
  }
  // Skips to the next whole byte of the input.
  void AlignToByte() { Drop(count_ % 8); }
  // True while no bit beyond the input has been taken.
  bool Within() const { return static_cast<std::size_t>(count_) >= past_end_ * 8; }
  // Copies whole bytes straight from the input (after AlignToByte); false
  // when the input holds fewer.
  bool CopyBytes(std::uint8_t* to, std::size_t n) {
    while (n > 0 && count_ >= 8) {
      if (!Within()) return false;
      *to++ = static_cast<std::uint8_t>(Take(8));
      --n;
    }
    if (n == 0) return Within();
    // The buffer is empty here, and every buffered byte was a real one. Its
    // bits above the count may still hold the next byte's, which the copy
    // passes: they go.
    if (past_end_ > 0 || in_.size() - next_ < n) return false;
    buffer_ = 0;
    std::memcpy(to, in_.data() + next_, n);
    next_ += n;
    return true;
  }

 private:
  std::span<const std::uint8_t> in_;
  std::size_t next_ = 0;
  std::uint64_t buffer_ = 0;
  int count_ = 0;
  std::size_t past_end_ = 0;  // zero bytes put into the buffer after the input's end
};

// A canonical Huffman code as one lookup table indexed by the next
// `bits` input bits: each entry holds the symbol and its code's length
// (0 where no code of the set starts with those bits).
class HuffmanTable {
 public:
  // False when the lengths over-subscribe the code space. An incomplete set
  // is accepted; its unused codes decode as errors.
  bool Build(std::span<const std::uint8_t> lengths) {
    std::array<int, kMaxCodeBits + 1> count{};
    bits_ = 0;
    for (const std::uint8_t length : lengths) {
      ++count[length];
      if (length > bits_) bits_ = length;
    }
    count[0] = 0;
    int left = 1;
    for (int length = 1; length <= kMaxCodeBits; ++length) {
      left = left * 2 - count[length];
      if (left < 0) return false;
    }
    if (bits_ == 0) bits_ = 1;  // no codes at all: every lookup fails
    std::array<std::uint32_t, kMaxCodeBits + 2> next_code{};
    for (int length = 1; length <= kMaxCodeBits; ++length)
      next_code[length + 1] = (next_code[length] + static_cast<std::uint32_t>(count[length])) << 1;
    entries_.assign(std::size_t{1} << bits_, Entry{});
    for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
      const int length = lengths[symbol];
      if (length == 0) continue;
      const std::uint32_t code = next_code[length]++;
      std::uint32_t reversed = 0;
      for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
      const Entry entry{static_cast<std::uint16_t>(symbol), static_cast<std::uint8_t>(length)};
      for (std::size_t index = reversed; index < entries_.size(); index += std::size_t{1} << length)
        entries_[index] = entry;
    }
    return true;
  }

  // The next symbol, or -1 when the bits start no code of the set.
  int Decode(BitReader& reader) const {
    reader.Refill();
    const Entry entry = entries_[reader.Peek(bits_)];
    if (entry.length == 0) return -1;
    reader.Drop(entry.length);
    return entry.symbol;
  }

 private:
  struct Entry {
    std::uint16_t symbol = 0;
    std::uint8_t length = 0;
  };
  std::vector<Entry> entries_;
  int bits_ = 1;
};

class Inflater {
 public:
  Inflater(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) : reader_(in), out_(out) {}

  bool Run() {
    bool last = false;
    while (!last) {
      last = reader_.Take(1) != 0;
      const std::uint32_t type = reader_.Take(2);
      bool block_ok = false;
      if (type == 0) {
        block_ok = StoredBlock();
      } else if (type == 1) {
        block_ok = FixedBlock();
      } else if (type == 2) {
        block_ok = DynamicBlock();
      }
      if (!block_ok || !reader_.Within()) return false;
    }
    return written_ == out_.size();
  }

  BitReader& reader() { return reader_; }

 private:
  bool StoredBlock() {
    reader_.AlignToByte();
    const std::uint32_t length = reader_.Take(16);
    const std::uint32_t complement = reader_.Take(16);
    if (!reader_.Within() || (length ^ 0xFFFFu) != complement) return false;
    if (out_.size() - written_ < length) return false;
    if (!reader_.CopyBytes(out_.data() + written_, length)) return false;
    written_ += length;
    return true;
  }

  bool FixedBlock() {
    if (!fixed_built_) {
      std::array<std::uint8_t, kLiteralLengthSymbols> literal_lengths{};
      for (int s = 0; s < kLiteralLengthSymbols; ++s) literal_lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
      std::array<std::uint8_t, kDistanceSymbols> distance_lengths{};
      distance_lengths.fill(5);
      if (!fixed_literals_.Build(literal_lengths) || !fixed_distances_.Build(distance_lengths)) return false;
      fixed_built_ = true;
    }
    return Codes(fixed_literals_, fixed_distances_);
  }

  bool DynamicBlock() {
    const int literal_count = static_cast<int>(reader_.Take(5)) + 257;
    const int distance_count = static_cast<int>(reader_.Take(5)) + 1;
    const int code_length_count = static_cast<int>(reader_.Take(4)) + 4;
    if (literal_count > kMaxLengthSymbol + 1 || distance_count > kMaxDistanceSymbol + 1) return false;
    std::array<std::uint8_t, kCodeLengthSymbols> code_length_lengths{};
    for (int i = 0; i < code_length_count; ++i)
      code_length_lengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(reader_.Take(3));
    HuffmanTable code_lengths;
    if (!reader_.Within() || !code_lengths.Build(code_length_lengths)) return false;

    std::array<std::uint8_t, kMaxLengthSymbol + 1 + kMaxDistanceSymbol + 1> lengths{};
    const int total = literal_count + distance_count;
    for (int i = 0; i < total;) {
      const int symbol = code_lengths.Decode(reader_);
      if (symbol < 0 || !reader_.Within()) return false;
      if (symbol < 16) {
        lengths[i++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      std::uint8_t repeated = 0;
      int times = 0;
      if (symbol == 16) {
        if (i == 0) return false;  // nothing to repeat
        repeated = lengths[i - 1];
        times = 3 + static_cast<int>(reader_.Take(2));
      } else if (symbol == 17) {
        times = 3 + static_cast<int>(reader_.Take(3));
      } else {
        times = 11 + static_cast<int>(reader_.Take(7));
      }
      if (i + times > total) return false;
      while (times-- > 0) lengths[i++] = repeated;
    }
    if (lengths[kEndOfBlock] == 0) return false;  // the block could never end
    const std::span<const std::uint8_t> all(lengths);
    if (!literals_.Build(all.first(literal_count)) || !distances_.Build(all.subspan(literal_count, distance_count)))
      return false;
    return Codes(literals_, distances_);
  }

  bool Codes(const HuffmanTable& literals, const HuffmanTable& distances) {
    std::uint8_t* const out = out_.data();
    const std::size_t size = out_.size();
    for (;;) {
      const int symbol = literals.Decode(reader_);
      if (symbol < 0 || !reader_.Within()) return false;
      if (symbol < kEndOfBlock) {
        if (written_ == size) return false;
        out[written_++] = static_cast<std::uint8_t>(symbol);
        continue;
      }
      if (symbol == kEndOfBlock) return true;
      if (symbol > kMaxLengthSymbol) return false;
      const int length_index = symbol - kFirstLengthSymbol;
      const std::size_t length = kLengthBase[length_index] + reader_.Take(kLengthExtra[length_index]);
      const int distance_symbol = distances.Decode(reader_);
      if (distance_symbol < 0 || distance_symbol > kMaxDistanceSymbol) return false;
      const std::size_t distance = kDistanceBase[distance_symbol] + reader_.Take(kDistanceExtra[distance_symbol]);
      if (!reader_.Within() || distance > written_ || size - written_ < length) return false;
      CopyMatch(out + written_, distance, length);
      written_ += length;
    }
  }

  // Copies `length` bytes from `distance` back to `to`; the source may
  // overlap what is written, which then repeats.
  static void CopyMatch(std::uint8_t* to, std::size_t distance, std::size_t length) {
    const std::uint8_t* from = to - distance;
    if (distance == 1) {
      std::memset(to, *from, length);
    } else if (distance >= length) {
      std::memcpy(to, from, length);
    } else {
      // Each step copies at most `distance` bytes, which are all written already.
      while (length > 0) {
        const std::size_t step = length < distance ? length : distance;
        std::memcpy(to, from, step);
        to += step;
        length -= step;
        distance += step;  // the source stays the same bytes behind
      }
    }
  }

  BitReader reader_;
  std::span<std::uint8_t> out_;
  std::size_t written_ = 0;
  HuffmanTable literals_;
  HuffmanTable distances_;
  HuffmanTable fixed_literals_;
  HuffmanTable fixed_distances_;
  bool fixed_built_ = false;
};

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

}  // namespace

bool ZlibInflate(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
  if (in.size() < 2) return false;
  const unsigned method = in[0];
  const unsigned flags = in[1];
  const bool deflate = (method & 0x0Fu) == 8 && (method >> 4) <= 7;
  const bool preset_dictionary = (flags & 0x20u) != 0;
  if (!deflate || preset_dictionary || ((method << 8) | flags) % 31 != 0) return false;
  Inflater inflater(in.subspan(2), out);
  if (!inflater.Run()) return false;
  BitReader& reader = inflater.reader();
  reader.AlignToByte();
  std::uint32_t stored = 0;
  for (int i = 0; i < 4; ++i) stored = (stored << 8) | reader.Take(8);
  return reader.Within() && stored == Adler32(out);
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler) {
  std::uint32_t a = adler & 0xFFFFu;
  std::uint32_t b = adler >> 16;
  while (!bytes.empty()) {
    const std::size_t n = bytes.size() < kAdlerBlock ? bytes.size() : kAdlerBlock;
    const std::uint8_t* p = bytes.data();
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      a += p[i];
      b += a;
      a += p[i + 1];
      b += a;
      a += p[i + 2];
      b += a;
      a += p[i + 3];
      b += a;
    }
    for (; i < n; ++i) {
      a += p[i];
      b += a;
    }
    a %= kAdlerModulus;
    b %= kAdlerModulus;
    bytes = bytes.subspan(n);
  }
  return (b << 16) | a;
}

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  crc = ~crc;
  for (const std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

}  // namespace zantu
