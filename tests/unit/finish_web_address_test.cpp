/*
 * Checks which addresses may be handed to the shell: a lower-case http, https or ftp scheme, a
 * well-formed host, an optional port, and a rest without blanks, control characters, quotes or
 * backslashes. The table is grouped by the part of the address that decides the answer.
 */
#include "finish/web_address.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/utf16.h"

namespace zantu {
namespace {

TEST(WebAddress, WhatTheShellMayBeGiven) {
  struct Case {
    std::u16string text;
    bool openable;
  };
  // Ports 0 and 65536 lie just outside the valid range, and a host label of 64 letters is one
  // longer than DNS allows. The row with a NUL passes its length, 20, because the string would
  // otherwise end at the NUL. In the length rows the prefix has 17 characters, so the first is
  // exactly at the limit and the second one above it.
  const Case kCases[] = {
      {u"http://a.example/", true},
      {u"https://a.example:8443/x/y.aspx?q=1&lang=en#top", true},
      {u"ftp://ftp.example/file.txt", true},
      {u"http://localhost", true},
      {u"http://127.0.0.1:8080/thanks", true},
      {u"http://[::1]:8080/", true},
      {u"http://a.example?lang=en", true},
      {u"http://a.example/%20x/\u00E9t\u00E9", true},
      {u"http://a-b.c-d.example/", true},
      // Schemes.
      {u"HTTP://a.example/", false},
      {u"file:///C:/x.exe", false},
      {u"mailto:a@b.example", false},
      {u"www.a.example", false},
      {u"http:/a.example", false},
      {u"http://", false},
      // Hosts.
      {u"http://user@a.example/", false},
      {u"http://a..example/", false},
      {u"http://a.example./", false},
      {u"http://-a.example/", false},
      {u"http://a-.example/", false},
      {u"http://a_b.example/", false},
      {u"http://www.\\..\\..\\evil.exe", false},
      {u"http://www.evil.exe&lang=.exe", false},
      {u"http://" + std::u16string(64, u'a') + u".example/", false},
      {u"http://[zz::1]/", false},
      {u"http://[]/", false},
      // Ports.
      {u"http://a.example:0/", false},
      {u"http://a.example:65536/", false},
      {u"http://a.example:/", false},
      {u"http://a.example:80a/", false},
      // What follows the host.
      {u"http://a.example/b c", false},
      {u"http://a.example/\"x", false},
      {u"http://a.example/x\\..\\y", false},
      {u"http://a.example/<x>", false},
      {u"http://a.example/x|y", false},
      {u"http://a.example/\tx", false},
      {u"http://a.example/x\u007F", false},
      {std::u16string(u"http://a.example/x\0y", 20), false},
      // Length.
      {u"http://a.example/" + std::u16string(kMostWebAddressChars - 17, u'x'), true},
      {u"http://a.example/" + std::u16string(kMostWebAddressChars - 16, u'x'), false},
  };
  // Only the first 80 characters are printed, which keeps the length rows readable when they fail.
  for (const Case& c : kCases) EXPECT_EQ(IsOpenableWebAddress(c.text), c.openable) << Utf16ToUtf8(c.text.substr(0, 80));
}

// These also require the function to stay usable in constant expressions.
static_assert(IsOpenableWebAddress(u"http://www.zantu.example/thankyou.aspx"));
static_assert(!IsOpenableWebAddress(u"www.zantu.example"));

}  // namespace
}  // namespace zantu
