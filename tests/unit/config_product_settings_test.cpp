/*
 * Checks reading and writing of the product's registry values against an in-memory registry, so no
 * real key is touched. Each test first puts values or a refusal into its own FakeRegistry, then
 * calls one function and looks at the result, the outputs and the number of handles still open.
 * The outputs are preset to marker values, which shows whether a call wrote to them.
 */
#include "config/product_settings.h"

#include <gtest/gtest.h>

#include "fakes/fake_registry.h"
#include "platform/utf16.h"

namespace zantu {
namespace {

using testing::FakeRegistry;
// Must name the same key as kCurrentUser with product_settings::kKeyPath, because the values
// stored here are looked up through that pair.
const std::u16string kProductKey = u"HKCU\\Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";

TEST(ReadProductString, ReadsShortLongAndUnterminatedText) {
  FakeRegistry registry;
  // 700 characters take 1400 bytes, far beyond the 256 bytes of the first buffer, so one read is
  // not enough.
  const std::u16string long_text(700, u'x');
  registry.SetString(kProductKey, u"Long", long_text);
  registry.SetRaw(kProductKey, u"NoNul", reg_type::kSz, Utf16LeBytes(u"http://t"));  // 16 bytes, no NUL
  auto exact = Utf16LeBytes(std::u16string(128, u'y'));  // exactly fills the first buffer, no NUL
  registry.SetRaw(kProductKey, u"Exact", reg_type::kSz, exact);
  // Stored low byte first as 41 00 41 00, which is two UTF-16 units of 0x0041.
  registry.SetDword(kProductKey, u"Number", 0x00410041);  // type is not checked: reads as "AA"

  const struct {
    const char16_t* name;
    std::u16string expected;
  } cases[] = {
      {u"Long", long_text}, {u"NoNul", u"http://t"}, {u"Exact", std::u16string(128, u'y')}, {u"Number", u"AA"}};
  for (const auto& c : cases) {
    std::u16string text = u"previous";
    std::uint32_t type = 99;
    EXPECT_TRUE(ReadProductString(registry, c.name, &text, &type));
    EXPECT_EQ(text, c.expected);
  }
  // The function opens the key itself, so it has to close it on the short and the long path alike.
  EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST(ReadProductString, FailureLeavesTheOutputsAlone) {
  FakeRegistry registry;
  std::u16string text = u"previous";
  std::uint32_t type = 99;
  // The first call fails on opening the key, the second on finding the value; neither may touch
  // the markers.
  EXPECT_FALSE(ReadProductString(registry, u"THANKYOU_LINK", &text, &type));  // no key
  registry.AddKey(kProductKey);
  EXPECT_FALSE(ReadProductString(registry, u"THANKYOU_LINK", &text, &type));  // no value
  EXPECT_EQ(text, u"previous");
  EXPECT_EQ(type, 99u);
}

TEST(ReadProductHwnd, ReadsFourBytesWhateverTheTypeAndLeavesTheKeyToItsOwner) {
  FakeRegistry registry;
  // Little-endian: 34 12 01 00 gives 0x00011234.
  registry.SetRaw(kProductKey, u"hwnd", reg_type::kBinary, {0x34, 0x12, 0x01, 0x00});
  RegKey key = kNoKey;
  ASSERT_EQ(registry.OpenKey(kCurrentUser, product_settings::kKeyPath, RegAccess::kQueryValue, &key), 0);
  std::uint32_t hwnd = 0;
  EXPECT_TRUE(ReadProductHwnd(registry, key, &hwnd));
  EXPECT_EQ(hwnd, 0x11234u);
  EXPECT_EQ(registry.OpenHandles(), 1u);  // still the caller's to close

  // The handle opened above stays valid, and the failed read must neither change hwnd nor close
  // that handle.
  registry.SetRaw(kProductKey, u"hwnd", reg_type::kBinary, {1, 2, 3, 4, 5});  // too long for the buffer
  hwnd = 7;
  EXPECT_FALSE(ReadProductHwnd(registry, key, &hwnd));
  EXPECT_EQ(hwnd, 7u);
  EXPECT_EQ(registry.OpenHandles(), 1u);
  registry.CloseKey(key);
  EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST(SaveInstallFolder, CreatesTheKeyAndCountsTheNul) {
  FakeRegistry registry;
  EXPECT_TRUE(SaveInstallFolder(registry, u"C:\\Program Files\\Z"));
  const auto* v = registry.Get(kProductKey, u"installfolder");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->type, reg_type::kSz);
  // The size is in bytes: 18 characters and the NUL make 19 units, so 38 bytes.
  EXPECT_EQ(v->data.size(), 2 * (std::u16string(u"C:\\Program Files\\Z").size() + 1));

  FakeRegistry refusing;
  refusing.RefuseCreate(kProductKey);
  EXPECT_FALSE(SaveInstallFolder(refusing, u"C:\\x"));
}

}  // namespace
}  // namespace zantu
