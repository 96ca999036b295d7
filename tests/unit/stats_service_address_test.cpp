#include <gtest/gtest.h>

#include "config/build_settings.h"
#include "platform/utf16.h"
#include "stats/service_address.h"

namespace zantu {
namespace {

TEST(ServiceAddress, BuiltInAddressIsUnchangedAndGoesToPort80) {
  const std::u16string_view address = settings::kStatisticsServiceAddress;
  EXPECT_EQ(PercentEncodeAddress(address), address);
  const auto parts = PrepareServiceAddress(address);
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->scheme, u"http");
  EXPECT_EQ(parts->port, 80);
  EXPECT_FALSE(parts->secure);
  EXPECT_EQ(parts->RequestTarget(), u"/ServiceInstallation.asmx");
}

TEST(ServiceAddress, SplitsEachPart) {
  struct Case {
    std::u16string_view address;
    std::u16string_view scheme, host;
    std::uint16_t port;
    bool secure;
    std::u16string_view path, query, target;
  };
  static const Case kCases[] = {
      {u"http://h.example/ServiceInstallation.asmx", u"http", u"h.example", 80, false, u"/ServiceInstallation.asmx",
       u"", u"/ServiceInstallation.asmx"},
      {u"http://127.0.0.1:8080/a/b.asmx", u"http", u"127.0.0.1", 8080, false, u"/a/b.asmx", u"", u"/a/b.asmx"},
      {u"https://h.example/s.asmx", u"https", u"h.example", 443, true, u"/s.asmx", u"", u"/s.asmx"},
      {u"HTTPS://h.example:8443/s", u"HTTPS", u"h.example", 8443, true, u"/s", u"", u"/s"},
      {u"http://h.example/s?x=1&y=2", u"http", u"h.example", 80, false, u"/s", u"?x=1&y=2", u"/s?x=1&y=2"},
      {u"http://h.example/s#frag", u"http", u"h.example", 80, false, u"/s", u"#frag", u"/s#frag"},
      {u"http://h.example", u"http", u"h.example", 80, false, u"", u"", u"/"},
      {u"http://h.example?q=/x", u"http", u"h.example", 80, false, u"", u"?q=/x", u"/?q=/x"},
      {u"ftp://h.example:21/f", u"ftp", u"h.example", 21, false, u"/f", u"", u"/f"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(Utf16ToUtf8(c.address));
    const auto parts = SplitServiceAddress(c.address);
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->scheme, c.scheme);
    EXPECT_EQ(parts->host, c.host);
    EXPECT_EQ(parts->port, c.port);
    EXPECT_EQ(parts->secure, c.secure);
    EXPECT_EQ(parts->path, c.path);
    EXPECT_EQ(parts->query, c.query);
    EXPECT_EQ(parts->RequestTarget(), c.target);
  }
}

TEST(ServiceAddress, UserInformationIsSplitOff) {
  const auto parts = SplitServiceAddress(u"http://me:secret@h.example:81/p");
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->user_name, u"me");
  EXPECT_EQ(parts->password, u"secret");
  EXPECT_EQ(parts->host, u"h.example");
  EXPECT_EQ(parts->port, 81);
}

TEST(ServiceAddress, EncodesOnlyBeforeTheFirstQuestionMarkOrHash) {
  struct Case {
    std::u16string_view input, expected;
  };
  static const Case kCases[] = {
      {u"http://h/a b", u"http://h/a%20b"},
      {u"http://h/\u00FC", u"http://h/%c3%bc"},
      {u"http://h/a b?c d", u"http://h/a%20b?c d"},
      {u"http://h/a b#c d?e f", u"http://h/a%20b#c d?e f"},
      {u"http://h/%41!'()*-._~:", u"http://h/%41!'()*-._~:"},
      {u"http://h/[x]@;=&+,$\"", u"http://h/%5bx%5d%40%3b%3d%26%2b%2c%24%22"},
      {u"http://h/?\u00FC", u"http://h/?\u00FC"},
  };
  for (const Case& c : kCases) EXPECT_EQ(PercentEncodeAddress(c.input), c.expected);
}

TEST(ServiceAddress, LimitsAreInclusive) {
  const auto withHost = [](std::size_t n) { return u"http://" + std::u16string(n, u'h') + u"/p"; };
  const auto withPath = [](std::size_t n) { return u"http://h/" + std::u16string(n - 1, u'p'); };
  const auto withQuery = [](std::size_t n) { return u"http://h/p?" + std::u16string(n - 1, u'q'); };
  const auto withScheme = [](std::size_t n) { return std::u16string(n, u's') + u"://h:1/p"; };
  const auto withUser = [](std::size_t n) { return u"http://" + std::u16string(n, u'u') + u"@h/p"; };
  const auto withPassword = [](std::size_t n) { return u"http://u:" + std::u16string(n, u'w') + u"@h/p"; };
  struct Case {
    std::u16string (*make)(std::size_t);
    std::size_t limit;
  };
  const Case kCases[] = {
      {+withHost, kMaxHostLength},     {+withPath, kMaxPathLength},         {+withQuery, kMaxQueryLength},
      {+withScheme, kMaxSchemeLength}, {+withUser, kMaxUserInfoPartLength}, {+withPassword, kMaxUserInfoPartLength},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.limit);
    EXPECT_TRUE(SplitServiceAddress(c.make(c.limit)));
    EXPECT_FALSE(SplitServiceAddress(c.make(c.limit + 1)));
  }
}

TEST(ServiceAddress, PercentEncodingCountsTowardsTheLimit) {
  // 1000 spaces become 3000 bytes of path.
  EXPECT_FALSE(PrepareServiceAddress(u"http://h/" + std::u16string(1000, u' ')));
}

TEST(ServiceAddress, UnsplittableAddressesFail) {
  static constexpr std::u16string_view kCases[] = {
      u"",
      u"stats.example/ServiceInstallation.asmx",
      u"http:/h/p",
      u"://h/p",
      u"1http://h/p",
      u"ht tp://h/p",
      u"http:///p",
      u"http://h:/p",
      u"http://h:0/p",
      u"http://h:65536/p",
      u"http://h:8o/p",
      u"gopher://h/p",
      u"http://u@/p",
  };
  for (const auto address : kCases) EXPECT_FALSE(SplitServiceAddress(address)) << Utf16ToUtf8(address);
  EXPECT_TRUE(SplitServiceAddress(u"http://h:65535/p"));
}

}  // namespace
}  // namespace zantu
