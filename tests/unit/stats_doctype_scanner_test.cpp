#include <gtest/gtest.h>

#include <string_view>

#include "platform/utf16.h"
#include "stats/doctype_scanner.h"

namespace zantu {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

constexpr std::string_view kEntityAnswer =
    "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///c:/secret.txt\">]><e>&x;</e>";

TEST(DoctypeScanner, PassesAnOrdinaryAnswer) {
  DoctypeScanner scanner;
  EXPECT_TRUE(scanner.Feed(Bytes("<?xml version=\"1.0\"?><soap:Envelope><!-- <!doctype --></soap:Envelope>")));
  EXPECT_FALSE(scanner.Found());
}

TEST(DoctypeScanner, FindsTheDeclarationInEverySplit) {
  for (std::size_t split = 0; split <= kEntityAnswer.size(); ++split) {
    DoctypeScanner scanner;
    const bool first = scanner.Feed(Bytes(kEntityAnswer.substr(0, split)));
    const bool second = scanner.Feed(Bytes(kEntityAnswer.substr(split)));
    EXPECT_FALSE(first && second) << split;
    EXPECT_TRUE(scanner.Found());
  }
}

TEST(DoctypeScanner, FindsItOneByteAtATime) {
  DoctypeScanner scanner;
  bool refused = false;
  std::size_t refusedAt = 0;
  for (std::size_t i = 0; i < kEntityAnswer.size() && !refused; ++i) {
    refused = !scanner.Feed(Bytes(kEntityAnswer.substr(i, 1)));
    refusedAt = i;
  }
  ASSERT_TRUE(refused);
  // Refused on the last byte of the marker, before the entity's address.
  EXPECT_EQ(refusedAt, kEntityAnswer.find("<!DOCTYPE") + std::string_view("<!DOCTYPE").size() - 1);
  EXPECT_FALSE(scanner.Feed(Bytes("<e/>")));
}

TEST(DoctypeScanner, FindsUtf16InBothByteOrders) {
  const std::vector<std::uint8_t> little = Utf16LeBytes(u"\uFEFF<!DOCTYPE e><e/>");
  std::vector<std::uint8_t> big(little.size());
  for (std::size_t i = 0; i + 1 < little.size(); i += 2) {
    big[i] = little[i + 1];
    big[i + 1] = little[i];
  }
  const std::vector<std::uint8_t>* orders[] = {&little, &big};
  for (const auto* bytes : orders) {
    DoctypeScanner scanner;
    const std::size_t half = bytes->size() / 2 + 1;  // odd split inside the marker
    const bool first = scanner.Feed(std::span(*bytes).first(7));
    const bool second = scanner.Feed(std::span(*bytes).subspan(7, half - 7));
    const bool rest = scanner.Feed(std::span(*bytes).subspan(half));
    EXPECT_FALSE(first && second && rest);
    EXPECT_TRUE(scanner.Found());
  }
}

}  // namespace
}  // namespace zantu
