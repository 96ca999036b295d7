/*
 * Checks the search of the registry's uninstall list for the product, run against a fake registry.
 * An entry counts when its DisplayName equals the product name exactly and its UninstallString is
 * readable as a string, whatever that string says. Entries that cannot be opened or whose key
 * names are too long are passed over, while an enumeration error ends the search with no match.
 * The tests call Detect instead of the function itself, so each outcome is also checked for keys
 * left open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_registry.h"
#include "platform/utf16.h"
#include "wizard/installed_product_detection.h"

namespace zantu {
namespace {

using testing::FakeRegistry;

const std::u16string kList = u"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
const std::u16string kCommand = u"MsiExec.exe /X{11111111-2222-3333-4444-555555555555}";

// Encodes the text as UTF-16LE and appends the given number of two-byte NULs. With 0 the value is
// unterminated, with 1 it is a normal string, and larger counts pad it to an exact size.
std::vector<std::uint8_t> Bytes(const std::u16string& text, std::size_t nuls) {
  auto bytes = Utf16LeBytes(text);
  bytes.insert(bytes.end(), 2 * nuls, 0);
  return bytes;
}

// Stores both values the search looks at, so a test varies only the key name, the display name or
// the access.
void AddEntry(FakeRegistry& reg, const std::u16string& subkey, const std::u16string& name,
              const std::u16string& command) {
  reg.SetString(kList + u"\\" + subkey, u"DisplayName", name);
  reg.SetString(kList + u"\\" + subkey, u"UninstallString", command);
}

// The handle check runs after every search, so early exits such as a refused open or a failed
// enumeration are covered too. It uses EXPECT because the fatal ASSERT macros cannot be used in a
// function that returns a value.
bool Detect(FakeRegistry& reg) {
  const bool found = DetectInstalledProduct(reg);
  EXPECT_EQ(reg.OpenHandles(), 0u) << "a key was left open";
  return found;
}

TEST(WizardInstalledProduct, FoundAmongOtherEntries) {
  FakeRegistry reg;
  // This name sorts before "{ZANTU}", so a search that looked only at the first entry would fail
  // here.
  AddEntry(reg, u"Another App", u"Another App", u"uninstall.exe");
  AddEntry(reg, u"{ZANTU}", u"ZANTU PC Cleaner", kCommand);
  EXPECT_TRUE(Detect(reg));
}

TEST(WizardInstalledProduct, ListMissingOrRefused) {
  FakeRegistry empty;
  EXPECT_FALSE(Detect(empty));
  FakeRegistry no_entries;
  // The list key exists but has no subkeys, which is a different path from the missing key above.
  no_entries.AddKey(kList);
  EXPECT_FALSE(Detect(no_entries));
  FakeRegistry refused;
  AddEntry(refused, u"{ZANTU}", u"ZANTU PC Cleaner", kCommand);
  refused.RefuseOpen(kList);
  EXPECT_FALSE(Detect(refused));
}

TEST(WizardInstalledProduct, EntryThatCannotBeOpenedIsSkipped) {
  FakeRegistry reg;
  AddEntry(reg, u"A", u"ZANTU PC Cleaner", kCommand);
  reg.RefuseOpen(kList + u"\\A");
  EXPECT_FALSE(Detect(reg));
  // The refused entry "A" is still there and comes first, so finding "B" shows that a failed open
  // skips one entry and does not end the search.
  AddEntry(reg, u"B", u"ZANTU PC Cleaner", kCommand);
  EXPECT_TRUE(Detect(reg));
}

// Each case stores one entry "{ZANTU}" shaped as described; the uninstall
// command is a normal string unless the case replaces it.
TEST(WizardInstalledProduct, DisplayNameAndUninstallStringRules) {
  struct Case {
    const char* what;
    std::uint32_t name_type;
    std::vector<std::uint8_t> name_data;
    // False leaves the UninstallString value out altogether; empty command_data with true stores a
    // value of no bytes. The two give opposite results.
    bool has_command;
    std::uint32_t command_type;
    std::vector<std::uint8_t> command_data;
    bool found;
  };
  const auto name = Bytes(u"ZANTU PC Cleaner", 1);
  const auto command = Bytes(kCommand, 1);
  const Case cases[] = {
      {"plain", reg_type::kSz, name, true, reg_type::kSz, command, true},
      {"expandable name and command", reg_type::kExpandSz, name, true, reg_type::kExpandSz, command, true},
      {"letter case differs", reg_type::kSz, Bytes(u"ZANTU PC cleaner", 1), true, reg_type::kSz, command, false},
      {"trailing blank", reg_type::kSz, Bytes(u"ZANTU PC Cleaner ", 1), true, reg_type::kSz, command, false},
      {"no uninstall string", reg_type::kSz, name, false, reg_type::kSz, {}, false},
      {"name not terminated", reg_type::kSz, Bytes(u"ZANTU PC Cleaner", 0), true, reg_type::kSz, command, false},
      {"name of odd byte count", reg_type::kSz,
       [&] {
         // The 16 characters and their NUL take 34 bytes; one more byte makes 35, which is not a
         // whole number of UTF-16 units.
         auto b = name;
         b.push_back(0);
         return b;
       }(),
       true, reg_type::kSz, command, false},
      {"name of binary type", reg_type::kBinary, name, true, reg_type::kSz, command, false},
      {"name as a number", reg_type::kDword, {1, 0, 0, 0}, true, reg_type::kSz, command, false},
      // 16 characters and 85 NULs: 202 bytes, over the 200-byte buffer; read
      // up to its first NUL it would match.
      {"name too long for 200 bytes", reg_type::kSz, Bytes(u"ZANTU PC Cleaner", 85), true, reg_type::kSz, command,
       false},
      // 16 characters and 84 NULs: exactly 200 bytes.
      {"name of exactly 200 bytes", reg_type::kSz, Bytes(u"ZANTU PC Cleaner", 84), true, reg_type::kSz, command, true},
      {"name with no data", reg_type::kSz, {}, true, reg_type::kSz, command, false},
      {"command not terminated", reg_type::kSz, name, true, reg_type::kSz, Bytes(kCommand, 0), false},
      {"command of binary type", reg_type::kSz, name, true, reg_type::kBinary, command, false},
      {"command of 99 characters and its NUL", reg_type::kSz, name, true, reg_type::kSz,
       Bytes(std::u16string(99, u'x'), 1), true},
      {"command of 100 characters and its NUL", reg_type::kSz, name, true, reg_type::kSz,
       Bytes(std::u16string(100, u'x'), 1), false},
      // An empty command still counts: it is a readable string.
      {"empty command", reg_type::kSz, name, true, reg_type::kSz, {}, true},
  };
  for (const auto& c : cases) {
    // A fresh registry for each case matters: with a shared one, the case without an uninstall
    // string would still find the command stored by the case before it.
    FakeRegistry reg;
    const auto key = kList + u"\\{ZANTU}";
    reg.SetRaw(key, u"DisplayName", c.name_type, c.name_data);
    if (c.has_command) reg.SetRaw(key, u"UninstallString", c.command_type, c.command_data);
    EXPECT_EQ(Detect(reg), c.found) << c.what;
  }
}

TEST(WizardInstalledProduct, SubkeyNamesThatDoNotFitAreSkipped) {
  // Names sort before "zantu" in the enumeration, so the search must go on
  // past them.
  const std::u16string fits(99, u'a');
  // The longest name that fits has 99 characters, 100 with its NUL, so this one is too long by
  // exactly one. The 300-character name is also beyond the 255 characters Windows allows for a key
  // name.
  const std::u16string too_long(100, u'a');
  const std::u16string far_too_long(300, u'a');

  FakeRegistry fitting;
  AddEntry(fitting, fits, u"ZANTU PC Cleaner", kCommand);
  EXPECT_TRUE(Detect(fitting));

  for (const auto& name : {too_long, far_too_long}) {
    FakeRegistry skipped;
    AddEntry(skipped, name, u"ZANTU PC Cleaner", kCommand);
    EXPECT_FALSE(Detect(skipped)) << name.size();

    FakeRegistry later;
    // The long-named entry does not match by its display name either, so a positive result can
    // come only from "zantu" behind it.
    AddEntry(later, name, u"Something else", u"x");
    AddEntry(later, u"zantu", u"ZANTU PC Cleaner", kCommand);
    EXPECT_TRUE(Detect(later)) << name.size();
  }
}

TEST(WizardInstalledProduct, EnumerationErrorEndsTheSearch) {
  FakeRegistry reg;
  AddEntry(reg, u"{ZANTU}", u"ZANTU PC Cleaner", kCommand);
  reg.FailKeyEnumeration(kList, 8);
  EXPECT_FALSE(Detect(reg));
  // A single enumeration call shows that the search neither retries nor moves on to the next
  // index. If it went on after an error that persists, it might never end.
  EXPECT_EQ(reg.key_enumerations(), 1);
}

}  // namespace
}  // namespace zantu
