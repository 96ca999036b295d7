/*
 * Covers the distribution block from its bytes to its effects. The format tests encode entries,
 * place the block between a prefix and a trailer, and scan it back; hand-made blocks cover fields
 * that do not fit the data. The fixture tests then hand the scanned entries to
 * ApplyDistributionBlock with a fake registry and a set of dialog fields. Order matters
 * throughout: the scan lists entries last first and they are applied in that order, so it decides
 * which duplicate wins and which entries a stop cuts off.
 */
#include "config/distribution_block.h"

#include <gtest/gtest.h>

#include "config/product_settings.h"
#include "fakes/fake_registry.h"

namespace zantu {
namespace {

using testing::FakeRegistry;

const std::u16string kProductKey = u"HKCU\\Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
const std::u16string kLinksKey = kProductKey + u"\\Links";

// An executable-like prefix, the block, then whatever followed it.
std::vector<std::uint8_t> Stamped(const std::vector<std::u16string>& entries, std::vector<std::uint8_t> prefix = {},
                                  const std::vector<std::uint8_t>& trailer = {}) {
  // An empty prefix is replaced by eight executable-like bytes, so the block made here never
  // starts at offset 0.
  if (prefix.empty()) prefix = {'M', 'Z', 0x90, 0, 3, 0, 0, 0};
  const auto block = EncodeDistributionBlock(entries);
  prefix.insert(prefix.end(), block.begin(), block.end());
  prefix.insert(prefix.end(), trailer.begin(), trailer.end());
  return prefix;
}

BlockScan Scan(const std::vector<std::uint8_t>& bytes) { return ScanDistributionBlock(bytes.data(), bytes.size()); }

TEST(DistributionBlockFormat, WorkedExampleComesOutExactly) {
  // The layout is meant to be read backwards from the marker. The text is eight characters plus
  // NUL in UTF-16, 18 bytes, and its length 0x12 comes after it as a 32-bit number. The count and
  // twenty marker bytes follow, 46 bytes in all.
  const std::vector<std::uint8_t> expected = {0x57, 0, 0x49, 0, 0x44, 0, 0x3D, 0, 0x31, 0, 0x33, 0, 0x36, 0, 0x35, 0, 0,
                                              0, 0x12, 0, 0, 0,
                                              // count 1, then the marker
                                              1, 0, 0, 0, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44,
                                              0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44, 0x44};
  EXPECT_EQ(EncodeDistributionBlock({u"WID=1365"}), expected);
}

TEST(DistributionBlockFormat, ReadsEntriesLastFirst) {
  const auto scan = Scan(Stamped({u"A=1", u"B=\u00e9\u2026", u"C="}));
  ASSERT_EQ(scan.status, BlockStatus::kFound);
  EXPECT_EQ(scan.entries, (std::vector<std::u16string>{u"C=", u"B=\u00e9\u2026", u"A=1"}));
}

TEST(DistributionBlockFormat, StampedTwiceShowsOnlyTheLaterBlock) {
  const auto once = Stamped({u"WID=1", u"COUNTRY_ISO2=DE"});
  // The first stamped file becomes the prefix of the second, so both blocks are present and only
  // the one nearer the end may be reported.
  const auto twice = Stamped({u"WID=2"}, once);
  const auto scan = Scan(twice);
  ASSERT_EQ(scan.status, BlockStatus::kFound);
  EXPECT_EQ(scan.entries, std::vector<std::u16string>{u"WID=2"});
}

TEST(DistributionBlockFormat, FoundBehindACertificateTable) {
  std::vector<std::uint8_t> certificate(16 * 1024);
  // Neighbouring bytes differ by 7 modulo 256, so the trailer holds no run of equal bytes that
  // could pass for a marker.
  for (std::size_t i = 0; i < certificate.size(); ++i) certificate[i] = static_cast<std::uint8_t>(i * 7);
  const auto scan = Scan(Stamped({u"WID=1365"}, {}, certificate));
  ASSERT_EQ(scan.status, BlockStatus::kFound);
  EXPECT_EQ(scan.entries, std::vector<std::u16string>{u"WID=1365"});
  // The prefix has 8 bytes and the block 46, so block_end may be at most 54: the search has to
  // walk back over the whole trailer.
  EXPECT_LT(scan.block_end, 8 + EncodeDistributionBlock({u"WID=1365"}).size() + 1);
}

TEST(DistributionBlockFormat, CountLimits) {
  std::vector<std::u16string> ten, eleven;
  for (int i = 0; i < 11; ++i) {
    const std::string e = "K" + std::to_string(i) + "=v";
    (i < 10 ? ten : eleven).push_back(std::u16string(e.begin(), e.end()));
  }
  // The loop puts only K10 into this list; adding the ten others in front makes eleven, one over
  // the limit, while ten is still accepted.
  eleven.insert(eleven.begin(), ten.begin(), ten.end());
  EXPECT_EQ(Scan(Stamped(ten)).entries.size(), 10u);
  const auto scan = Scan(Stamped(eleven));
  EXPECT_EQ(scan.status, BlockStatus::kTooManyEntries);
  EXPECT_TRUE(scan.entries.empty());
}

TEST(DistributionBlockFormat, LongerRunOfMarkerBytesEndsWhereTheRunEnds) {
  // The twenty bytes at the end of the run are the marker, so the count field
  // then reads as marker bytes: far above ten, the block is ignored.
  const auto bytes = Stamped({u"WID=1"}, {}, {kBlockMarkerByte, kBlockMarkerByte, kBlockMarkerByte});
  // The run is 23 bytes long. Taking its last twenty as the marker leaves the count field on one
  // zero byte and three marker bytes, which read as 0x44444400.
  const auto scan = Scan(bytes);
  EXPECT_EQ(scan.status, BlockStatus::kTooManyEntries);
  EXPECT_EQ(scan.block_end, bytes.size());
}

TEST(DistributionBlockFormat, NoMarkerMeansNoBlock) {
  std::vector<std::uint8_t> bytes(4096, 0);
  // Two separate runs of 19 bytes, one touching the end of the data, must not count as a marker of
  // twenty, nor be added together.
  for (std::size_t i = bytes.size() - 19; i < bytes.size(); ++i) bytes[i] = kBlockMarkerByte;  // one short
  for (std::size_t i = 100; i < 119; ++i) bytes[i] = kBlockMarkerByte;
  EXPECT_EQ(Scan(bytes).status, BlockStatus::kNoMarker);
  EXPECT_EQ(Scan({}).status, BlockStatus::kNoMarker);
}

// Hand-made blocks whose fields lie about the layout.
std::vector<std::uint8_t> RawBlock(const std::vector<std::uint8_t>& body, std::int32_t count) {
  std::vector<std::uint8_t> out = body;
  // Writes the count low byte first; a negative one keeps its two's complement bits, so -5 goes
  // out as FB FF FF FF.
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(count >> shift));
  out.insert(out.end(), kBlockMarkerSize, kBlockMarkerByte);
  return out;
}

TEST(DistributionBlockFormat, HostileFieldsNeverReadOutsideTheData) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    BlockStatus status;
    std::vector<std::u16string> entries;
  };
  // A broken layout must give no entries at all: with count 3 and one field present, the readable
  // text A is dropped as well. Negative counts and lengths that are not positive are not errors;
  // they simply yield nothing. An odd length of 3 covers one whole UTF-16 character, so the stray
  // B is left out.
  const std::vector<Case> cases = {
      {"length before the file start", RawBlock({'A', 0, 0, 0, 0xFF, 0, 0, 0}, 1), BlockStatus::kBrokenLayout, {}},
      {"huge length", RawBlock({'A', 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}, 1), BlockStatus::kBrokenLayout, {}},
      {"count larger than the fields present", RawBlock({'A', 0, 0, 0, 4, 0, 0, 0}, 3), BlockStatus::kBrokenLayout, {}},
      {"marker at the very start",
       std::vector<std::uint8_t>(kBlockMarkerSize, kBlockMarkerByte),
       BlockStatus::kBrokenLayout,
       {}},
      {"negative count", RawBlock({}, -5), BlockStatus::kFound, {}},
      {"zero and negative lengths skipped", RawBlock({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 2), BlockStatus::kFound, {}},
      {"odd length reads whole characters", RawBlock({'A', 0, 'B', 3, 0, 0, 0}, 1), BlockStatus::kFound, {u"A"}},
      {"text without NUL", RawBlock({'W', 0, 'X', 0, 4, 0, 0, 0}, 1), BlockStatus::kFound, {u"WX"}},
  };
  for (const auto& c : cases) {
    const auto scan = Scan(c.bytes);
    EXPECT_EQ(scan.status, c.status) << c.what;
    EXPECT_EQ(scan.entries, c.entries) << c.what;
  }
}

// Gives each test an empty registry and dialog fields with recognisable defaults, so an entry that
// was not applied shows as an unchanged value.
class ApplyDistributionBlockTest : public ::testing::Test {
 protected:
  // Entries as written on the command line; applied as the reader lists them.
  void Apply(const std::vector<std::u16string>& entries) {
    const auto scan = Scan(Stamped(entries));
    // A failed ASSERT leaves only this helper, not the calling test, which would go on with
    // nothing applied.
    ASSERT_EQ(scan.status, BlockStatus::kFound);
    ApplyDistributionBlock(scan.entries, registry, fields);
  }
  std::u16string Value(const std::u16string& name, const std::u16string& key = kProductKey) {
    std::u16string text;
    // The placeholder text tells a missing value from one that is present but empty.
    return registry.GetString(key, name, &text) ? text : u"<absent>";
  }

  FakeRegistry registry;
  DistributionFields fields{u"http://default/pkg.msi", u"US", u"", std::nullopt};
};

TEST_F(ApplyDistributionBlockTest, KnownKeysGoToTheRegistryAndTheDialog) {
  Apply({u"THANKYOU_LINK=http://t/x?a=b", u"SUPPORT_LINK=http://s", u"CUSTOMERZONE_LINK=http://c",
         u"DOWNLOAD_LINK=http://d/p.msi", u"COUNTRY_ISO2=FR", u"WID=1365", u"OTHER=ignored"});
  // The value is everything after the first equals sign, so the one inside the link's query stays
  // part of it.
  EXPECT_EQ(Value(u"THANKYOU_LINK"), u"http://t/x?a=b");
  EXPECT_EQ(Value(u"SUPPORT_LINK"), u"http://s");
  EXPECT_EQ(Value(u"CUSTOMERZONE_LINK"), u"http://c");
  EXPECT_EQ(Value(u"OTHER"), u"<absent>");
  EXPECT_EQ(fields.package_address, u"http://d/p.msi");
  EXPECT_EQ(fields.country_code, u"FR");
  EXPECT_EQ(fields.wid, u"1365");
  EXPECT_EQ(fields.thank_you_link, u"http://t/x?a=b");
  // Every key handle opened while applying must be closed again by the time the call returns.
  EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST_F(ApplyDistributionBlockTest, KeysIgnoreCaseValuesKeepIt) {
  Apply({u"wid=AbC", u"Country_Iso2=de", u"support_link=HTTP://Mixed"});
  EXPECT_EQ(fields.wid, u"AbC");
  EXPECT_EQ(fields.country_code, u"de");
  EXPECT_EQ(Value(u"SUPPORT_LINK"), u"HTTP://Mixed");
}

TEST_F(ApplyDistributionBlockTest, EmptyValues) {
  Apply({u"DOWNLOAD_LINK=", u"SUPPORT_LINK="});
  // An empty value is still a value: it replaces the default address instead of leaving it in
  // place.
  EXPECT_EQ(fields.package_address, u"");
  const auto* v = registry.Get(kProductKey, u"SUPPORT_LINK");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->type, reg_type::kSz);
  // The empty string is stored as its UTF-16 terminator, two zero bytes, not as a value without
  // data.
  EXPECT_EQ(v->data, (std::vector<std::uint8_t>{0, 0}));
}

// Entries are applied from the last one written, so DOWNLOAD_LINK and SUPPORT_LINK take effect,
// the entry without an equals sign ends the work, and COUNTRY_ISO2 and WID are never reached.
TEST_F(ApplyDistributionBlockTest, EntryWithoutEqualsStopsTheEntriesWrittenBeforeIt) {
  Apply({u"WID=1", u"COUNTRY_ISO2=IT", u"no-equals-here", u"SUPPORT_LINK=http://s", u"DOWNLOAD_LINK=http://d"});
  EXPECT_EQ(Value(u"SUPPORT_LINK"), u"http://s");
  EXPECT_EQ(fields.package_address, u"http://d");
  EXPECT_EQ(fields.wid, u"");
  EXPECT_EQ(fields.country_code, u"US");
}

// The entry written first is applied last and overwrites the other, in the registry as well as in
// the dialog fields.
TEST_F(ApplyDistributionBlockTest, DuplicateKeyNearerTheStartWins) {
  Apply({u"WID=first", u"THANKYOU_LINK=http://first", u"WID=second", u"THANKYOU_LINK=http://second"});
  EXPECT_EQ(fields.wid, u"first");
  // The link the finish opens is the one the registry ends with.
  EXPECT_EQ(fields.thank_you_link, u"http://first");
  EXPECT_EQ(Value(u"THANKYOU_LINK"), u"http://first");
}

TEST_F(ApplyDistributionBlockTest, ValueMayHoldFurtherEquals) {
  Apply({u"DOWNLOAD_LINK=http://d/get?a=1&b=2"});
  EXPECT_EQ(fields.package_address, u"http://d/get?a=1&b=2");
}

TEST_F(ApplyDistributionBlockTest, JoinLinkHistory) {
  registry.SetString(kLinksKey, u"1", u"http://one");
  registry.SetString(kLinksKey, u"2", u"http://two");
  registry.SetString(kLinksKey, u"3", u"http://three");
  Apply({u"JOIN_LINK=http://two"});
  EXPECT_EQ(Value(u"JOIN_LINK"), u"http://two");
  // A link already in the history is not added again, so the count stays at three although
  // JOIN_LINK itself is written.
  EXPECT_EQ(registry.ValueCount(kLinksKey), 3u);

  Apply({u"JOIN_LINK=http://Two"});  // letter case makes it a new link
  EXPECT_EQ(Value(u"4", kLinksKey), u"http://Two");
  EXPECT_EQ(Value(u"JOIN_LINK"), u"http://Two");
}

TEST_F(ApplyDistributionBlockTest, JoinLinkHistoryStartsAtOneAndIgnoresOtherTypes) {
  // A DWORD cannot match a link but still takes up number 1, so the new link is stored as 2 and
  // the existing value is not overwritten.
  registry.SetDword(kLinksKey, u"1", 7);
  Apply({u"JOIN_LINK=http://j"});
  EXPECT_EQ(Value(u"2", kLinksKey), u"http://j");
  FakeRegistry fresh;
  DistributionFields f;
  // With no Links key at all, the key is created and numbering starts at 1.
  ApplyDistributionBlock({u"JOIN_LINK=http://j"}, fresh, f);
  std::u16string text;
  ASSERT_TRUE(fresh.GetString(kLinksKey, u"1", &text));
  EXPECT_EQ(text, u"http://j");
}

TEST_F(ApplyDistributionBlockTest, UnreadableHistoryStopsTheRest) {
  registry.AddKey(kLinksKey);
  // The key exists but its values cannot be counted. JOIN_LINK is written before the history is
  // consulted, so it survives, while WID, next in the list, is not applied.
  registry.FailValueCount(kLinksKey);
  Apply({u"WID=9", u"JOIN_LINK=http://j"});  // listed JOIN_LINK first
  EXPECT_EQ(Value(u"JOIN_LINK"), u"http://j");
  EXPECT_EQ(fields.wid, u"");
}

TEST_F(ApplyDistributionBlockTest, LinksKeyThatCanBeNeitherOpenedNorCreatedSkipsOnlyTheHistory) {
  // Both ways to the key have to be refused, since a key that cannot be opened would otherwise be
  // created.
  registry.RefuseOpen(kLinksKey);
  registry.RefuseCreate(kLinksKey);
  // Listed as JOIN_LINK, WID, then SUPPORT_LINK: entries after the skipped
  // history still apply.
  Apply({u"SUPPORT_LINK=http://s", u"WID=7", u"JOIN_LINK=http://j"});
  EXPECT_EQ(Value(u"JOIN_LINK"), u"http://j");
  EXPECT_FALSE(registry.HasKey(kLinksKey));
  EXPECT_EQ(fields.wid, u"7");
  EXPECT_EQ(Value(u"SUPPORT_LINK"), u"http://s");
  EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST_F(ApplyDistributionBlockTest, NothingAppliedWhenTheKeyCannotBeOpenedOrCreated) {
  registry.RefuseCreate(kProductKey);
  Apply({u"SUPPORT_LINK=http://s", u"WID=1"});
  EXPECT_FALSE(registry.HasKey(kProductKey));
  // WID goes only to the dialog fields, yet it is not applied either: without the product key no
  // entry is processed.
  EXPECT_EQ(fields.wid, u"");
}

TEST_F(ApplyDistributionBlockTest, NoBlockLeavesTheDefaults) {
  ApplyDistributionBlock({}, registry, fields);
  EXPECT_EQ(fields.package_address, u"http://default/pkg.msi");
  EXPECT_EQ(fields.country_code, u"US");
  EXPECT_EQ(fields.wid, u"");
  // No value at all differs from an empty link, so a caller can tell that no thank-you link was
  // given.
  EXPECT_FALSE(fields.thank_you_link.has_value());
  EXPECT_EQ(registry.ValueCount(kProductKey), 0u);
}

}  // namespace
}  // namespace zantu
