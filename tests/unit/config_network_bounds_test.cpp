/*
 * Checks how optional text settings may lower the built-in network time limits. ShortenedBound
 * parses one text against one limit, and ApplyShortenings uses such texts for the report deadline
 * and the download stall time, leaving the byte limit for the SOAP answer as it is.
 */
#include <gtest/gtest.h>

#include "config/network_bounds.h"

namespace zantu {
namespace {

// A test may only ever shorten a bound: whatever else the text says, the
// built-in bound stays.
TEST(NetworkBounds, ShortenedBoundOnlyShortens) {
  struct Case {
    std::optional<std::u16string_view> text;
    std::uint32_t expected;
  };
  // Only plain digits with a value from 1 to the bound count. Zero is refused by value, so 000
  // fails too, and the 23-digit number must not overflow into a small one.
  const Case kCases[] = {
      {std::nullopt, 10000},
      {u"", 10000},
      {u"2500", 2500},
      {u"1", 1},
      {u"10000", 10000},
      {u"10001", 10000},
      {u"0", 10000},
      {u"000", 10000},
      {u"-5", 10000},
      {u"+5", 10000},
      {u" 5", 10000},
      {u"5ms", 10000},
      {u"99999999999999999999999", 10000},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShortenedBound(10000, c.text), c.expected)
        << (c.text ? std::string(c.text->begin(), c.text->end()) : "(none)");
  }
}

TEST(NetworkBounds, ApplyShorteningsTouchesOnlyTheTimeBoundsNamed) {
  const NetworkBounds none = ApplyShortenings(std::nullopt, std::nullopt);
  EXPECT_EQ(none.report_deadline_ms, kBuiltInNetworkBounds.report_deadline_ms);
  EXPECT_EQ(none.download_stall_ms, kBuiltInNetworkBounds.download_stall_ms);
  EXPECT_EQ(none.soap_answer_bytes, kBuiltInNetworkBounds.soap_answer_bytes);
  const NetworkBounds both = ApplyShortenings(u"1500", u"2000");
  EXPECT_EQ(both.report_deadline_ms, 1500u);
  EXPECT_EQ(both.download_stall_ms, 2000u);
  EXPECT_EQ(both.soap_answer_bytes, kBuiltInNetworkBounds.soap_answer_bytes);
  // Pins the actual numbers, since the comparisons above would pass with any built-in values.
  EXPECT_EQ(kBuiltInNetworkBounds.report_deadline_ms, 10000u);
  EXPECT_EQ(kBuiltInNetworkBounds.soap_answer_bytes, 65536u);
  EXPECT_EQ(kBuiltInNetworkBounds.download_stall_ms, 30000u);
}

}  // namespace
}  // namespace zantu
