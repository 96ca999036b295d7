#pragma once
// Watches an answer's bytes as they stream to the XML reader for a document
// type declaration. Our reader is told not to process DTDs, but not every
// reader honours that (Wine's ignores it), and a DTD is what external entities
// and entity expansion need; so an answer holding "<!DOCTYPE" is refused
// before the reader sees the whole declaration.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zantu {

class DoctypeScanner {
 public:
  // Feeds the next bytes. Returns false, now and for every later call, once
  // "<!DOCTYPE" has been seen in single-byte (ASCII, UTF-8 and the like),
  // UTF-16LE or UTF-16BE form, also when it is split across calls.
  [[nodiscard]] bool Feed(std::span<const std::uint8_t> bytes);

  [[nodiscard]] bool Found() const { return found_; }

 private:
  bool found_ = false;
  // The last bytes of earlier calls, enough to complete a split marker.
  std::vector<std::uint8_t> tail_;
};

}  // namespace zantu
