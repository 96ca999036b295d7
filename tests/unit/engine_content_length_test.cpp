/*
 * Checks that a Content-Length header parses only as an unsigned decimal count that fits 64 bits.
 */
#include <gtest/gtest.h>

#include "engine/content_length.h"

namespace zantu {
namespace {

TEST(ParseContentLength, AcceptsOnlyADecimalCount) {
  EXPECT_EQ(ParseContentLength(u"0"), 0u);
  EXPECT_EQ(ParseContentLength(u"268435456"), 268435456u);
  EXPECT_EQ(ParseContentLength(u" 42\t"), 42u);
  EXPECT_EQ(ParseContentLength(u"18446744073709551615"), 18446744073709551615u);
  // The last entry is 2^64, one past the largest count accepted above.
  for (const char16_t* bad : {u"", u"  ", u"-1", u"+1", u"1 2", u"0x10", u"12a", u"18446744073709551616"}) {
    EXPECT_EQ(ParseContentLength(bad), std::nullopt) << "rejects a bad header";
  }
}

}  // namespace
}  // namespace zantu
