/*
 * Tests the manager that chooses the wizard's language and supplies its texts. Its constructor
 * first checks the language tables against each other, then reads the stored language from the
 * registry. From there on texts come from the current language, or from the default one while none
 * is current. A switch sets both, tells the listeners and then stores the number. The tests follow
 * that path, with fakes for registry, dialog and listeners, and use edited copies of the tables
 * where the built-in ones cannot show a case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "fakes/fake_dialog_controls.h"
#include "fakes/fake_language_listener.h"
#include "fakes/fake_registry.h"
#include "lang/language_manager.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"

namespace zantu {
namespace {

using testing::FakeDialogControls;
using testing::FakeRegistry;
using testing::RecordingLanguageListener;

const std::u16string kSettingsKey = u"HKCU\\Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
constexpr char16_t kLanguageValue[] = u"Language";

// Makes a string of the pointer, so that comparisons look at the characters and not at the
// addresses.
std::u16string Text(const char16_t* text) { return text; }

// Runs `body` and reports the AException it throws, or fails.
AException Thrown(const std::function<void()>& body) {
  try {
    body();
  } catch (const AException& e) {
    return e;
  }
  // Reached only when body returns normally. An exception of another type is not caught here and
  // goes on to GoogleTest. The value returned below merely lets the caller finish its checks.
  ADD_FAILURE() << "no AException thrown";
  return AException(0, u"(none)");
}

// Editable copies of catalogue tables, for the constructor's checks and for
// rows with a rectangle.
struct TestTable {
  // Copies kLangTextRowCount rows and the aux record, so source must have that many rows. Changes
  // to the copy leave the catalogue as it is for the other tests.
  TestTable(std::int32_t language, const char16_t* name, LanguageTables source)
      : language(language), name(name), aux(*source.aux) {
    std::copy(source.rows, source.rows + kLangTextRowCount, rows.begin());
  }
  ALang_Text_Row& RowOf(std::int32_t item) {
    // The item must have a row, as the search result is used without a check. Once a row is
    // renamed it is found only under its new number.
    return *std::find_if(rows.begin(), rows.end(), [&](const ALang_Text_Row& r) { return r.item == item; });
  }
  // Points into this object, so the result holds only while the table lives and is not moved.
  ALang_Resource Resource() const { return {language, name, rows.data(), &aux}; }

  std::int32_t language;
  const char16_t* name;
  std::array<ALang_Text_Row, kLangTextRowCount> rows;
  ALang_Aux_Row aux;
};

// The results point into tables. Add tables before calling this, since a growing vector moves its
// elements; tables must also outlive the results.
std::vector<ALang_Resource> Resources(const std::vector<TestTable>& tables) {
  std::vector<ALang_Resource> out;
  for (const auto& t : tables) out.push_back(t.Resource());
  return out;
}

// The damage functions below rely on this order: index 0 is English and index 1 is German.
std::vector<TestTable> EnglishAndGerman() {
  return {TestTable(ELanguage_English, u"English", EnglishTables()),
          TestTable(ELanguage_German, u"Deutsch", GermanTables())};
}

// --- stored language -------------------------------------------------------

enum class Stored { kNothing, kDword, kRaw, kString };

// The kind decides which fields count: dword for kDword, raw_type and raw for kRaw, text for
// kString. The others are ignored, and the last two fields are the expected results.
struct StoredCase {
  const char* name;
  Stored kind;
  std::uint32_t dword;
  std::uint32_t raw_type;
  std::vector<std::uint8_t> raw;
  std::u16string text;
  std::int32_t default_language;
  std::int32_t current_language;
};
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredLanguageTest : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredLanguageTest, SetsBothLanguagesOnlyForANumberFromOneToFive) {
  const StoredCase& c = GetParam();
  FakeRegistry registry;
  switch (c.kind) {
    case Stored::kNothing:
      // The key is added without a value, so that this case is about the value alone; a missing
      // key has its own test.
      registry.AddKey(kSettingsKey);
      break;
    case Stored::kDword:
      registry.SetDword(kSettingsKey, kLanguageValue, c.dword);
      break;
    case Stored::kRaw:
      registry.SetRaw(kSettingsKey, kLanguageValue, c.raw_type, c.raw);
      break;
    case Stored::kString:
      registry.SetString(kSettingsKey, kLanguageValue, c.text);
      break;
  }
  AsLanguage_Manager manager(registry);
  EXPECT_EQ(manager.Get_Default_Language(), c.default_language);
  EXPECT_EQ(manager.Get_Current_Language(), c.current_language);
  EXPECT_EQ(registry.OpenHandles(), 0u);
  // The set-up above is not counted. Reading must leave even a rejected value as it was found.
  EXPECT_EQ(registry.writes(), 0);
}

// The last two numbers of a row are the default and the current language. A rejected value gives 1
// and 0, English with no current language, and an accepted one sets both to itself. The bytes 4,
// 0, 0, 0 are the little-endian number 4, and so count although their type is binary.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredLanguageTest,
    ::testing::Values(
        StoredCase{"NoValue", Stored::kNothing, 0, 0, {}, {}, 1, 0},
        StoredCase{"Zero", Stored::kDword, 0, 0, {}, {}, 1, 0},
        StoredCase{"English", Stored::kDword, 1, 0, {}, {}, 1, 1},
        StoredCase{"French", Stored::kDword, 2, 0, {}, {}, 2, 2},
        StoredCase{"German", Stored::kDword, 3, 0, {}, {}, 3, 3},
        StoredCase{"Italian", Stored::kDword, 5, 0, {}, {}, 5, 5},
        StoredCase{"Six", Stored::kDword, 6, 0, {}, {}, 1, 0}, StoredCase{"Seven", Stored::kDword, 7, 0, {}, {}, 1, 0},
        StoredCase{"MinusOne", Stored::kDword, 0xFFFFFFFFu, 0, {}, {}, 1, 0},
        // The type is not checked for numbers...
        StoredCase{"BinaryFourBytes", Stored::kRaw, 0, reg_type::kBinary, {4, 0, 0, 0}, {}, 4, 4},
        // ...but a value shorter than a 32-bit number is none.
        StoredCase{"BinaryOneByte", Stored::kRaw, 0, reg_type::kBinary, {3}, {}, 1, 0},
        StoredCase{"LongerThanFourBytes", Stored::kRaw, 0, reg_type::kBinary, {3, 0, 0, 0, 0, 0, 0, 0}, {}, 1, 0},
        // Text never counts, even when its bytes read as a number from 1 to 5.
        StoredCase{"StringDigit", Stored::kString, 0, 0, {}, u"3", 1, 0},
        StoredCase{"StringWhoseBytesAreThree", Stored::kString, 0, 0, {}, std::u16string(1, char16_t{3}), 1, 0},
        StoredCase{"ExpandStringWhoseBytesAreTwo", Stored::kRaw, 0, reg_type::kExpandSz, {2, 0, 0, 0}, {}, 1, 0},
        StoredCase{"EmptyString", Stored::kString, 0, 0, {}, u"", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Creating the key does not store a language: it stays without values, and the manager starts with
// English as default and none current.
TEST(AsLanguageManagerTest, CreatesAMissingSettingsKeyAndReadsNothing) {
  FakeRegistry registry;
  AsLanguage_Manager manager(registry);
  EXPECT_TRUE(registry.HasKey(kSettingsKey));
  EXPECT_EQ(registry.ValueCount(kSettingsKey), 0u);
  EXPECT_EQ(manager.Get_Default_Language(), ELanguage_English);
  EXPECT_EQ(manager.Get_Current_Language(), ELanguage_None);
  EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST(AsLanguageManagerTest, AKeyThatCanBeNeitherOpenedNorCreatedIsSilentlyIgnored) {
  FakeRegistry registry;
  // The stored German makes the refusal visible: if it were read after all, both languages would
  // be German instead of English and none.
  registry.SetDword(kSettingsKey, kLanguageValue, ELanguage_German);
  registry.RefuseOpen(kSettingsKey);  // an existing key refused for opening cannot be created either
  AsLanguage_Manager manager(registry);
  EXPECT_EQ(manager.Get_Default_Language(), ELanguage_English);
  EXPECT_EQ(manager.Get_Current_Language(), ELanguage_None);

  FakeRegistry empty;
  empty.RefuseCreate(kSettingsKey);
  AsLanguage_Manager second(empty);
  EXPECT_FALSE(empty.HasKey(kSettingsKey));
  EXPECT_EQ(second.Get_Current_Language(), ELanguage_None);
}

TEST(AsLanguageManagerTest, WithoutAStoredLanguageAnswersInEnglish) {
  FakeRegistry registry;
  // 6 is outside the range from 1 to 5, so no language is current and the texts come from the
  // default.
  registry.SetDword(kSettingsKey, kLanguageValue, 6);
  AsLanguage_Manager manager(registry);
  EXPECT_EQ(Text(manager.Get_Text(ELI_Exit_Caption)), u"Close Window");
  EXPECT_EQ(Text(manager.Get_Language_Code()), u"en");
  EXPECT_EQ(manager.Text_Language(), ELanguage_English);
}

TEST(AsLanguageManagerTest, AStoredGermanAnswersInGermanBeforeAnySwitch) {
  FakeRegistry registry;
  registry.SetDword(kSettingsKey, kLanguageValue, ELanguage_German);
  AsLanguage_Manager manager(registry);
  EXPECT_EQ(Text(manager.Get_Text(ELI_Exit_Caption)), u"Fenster schlie\u00DFen");
  EXPECT_EQ(Text(manager.Get_Language_Code()), u"de");
  EXPECT_EQ(manager.Text_Language(), ELanguage_German);
  manager.Switch_Language(ELanguage_Italian);
  EXPECT_EQ(manager.Text_Language(), ELanguage_Italian);
}

TEST(AsLanguageManagerTest, GetTextOfRowZeroIsEmpty) {
  FakeRegistry registry;
  AsLanguage_Manager manager(registry);
  EXPECT_EQ(Text(manager.Get_Text(ELI_Empty)), u"");
}

// --- language code, switching, saving ---------------------------------------

TEST(AsLanguageManagerTest, LanguageCodeFollowsTheCurrentLanguage) {
  // Switching to 0 or 6 does not throw, and both give "en". The code thus has a fallback for an
  // unknown language, while Get_Text throws after the same switch to 6.
  const std::pair<std::int32_t, std::u16string> cases[] = {{0, u"en"}, {1, u"en"}, {2, u"fr"}, {3, u"de"},
                                                           {4, u"es"}, {5, u"it"}, {6, u"en"}};
  for (const auto& [language, code] : cases) {
    FakeRegistry registry;
    AsLanguage_Manager manager(registry);
    manager.Switch_Language(language);
    EXPECT_EQ(Text(manager.Get_Language_Code()), code) << language;
  }
}

TEST(AsLanguageManagerTest, SwitchTellsListenersInRegistrationOrderThenStoresTheLanguage) {
  FakeRegistry registry;
  AsLanguage_Manager manager(registry);
  std::vector<std::string> log;
  RecordingLanguageListener first("first", log, registry, manager), second("second", log, registry, manager);
  manager.Add_Multilanguage(&first);
  manager.Add_Multilanguage(&second);

  manager.Switch_Language(ELanguage_French);
  // The entries show the state at the moment of the call: both languages are already the new one,
  // but nothing is stored yet.
  EXPECT_EQ(log, (std::vector<std::string>{"first:2 current=2 default=2 stored=none",
                                           "second:2 current=2 default=2 stored=none"}));
  std::uint32_t stored = 0;
  ASSERT_TRUE(registry.GetDword(kSettingsKey, kLanguageValue, &stored));
  EXPECT_EQ(stored, 2u);
  EXPECT_EQ(registry.Get(kSettingsKey, kLanguageValue)->type, reg_type::kDword);

  log.clear();
  manager.Switch_Language(ELanguage_English);
  // stored=2 is still the French of the first switch, so the registry is written only after the
  // last listener has been told.
  EXPECT_EQ(
      log, (std::vector<std::string>{"first:1 current=1 default=1 stored=2", "second:1 current=1 default=1 stored=2"}));
  EXPECT_EQ(Text(manager.Get_Text(IDC_NEXT)), u"Next");
  EXPECT_EQ(registry.OpenHandles(), 0u);
}

TEST(AsLanguageManagerTest, SaveLanguageCreatesTheKeyOrDoesNothing) {
  FakeRegistry registry;
  AsLanguage_Manager manager(registry);
  // The manager's constructor has just created the key, so the refusal has to come after it; set
  // earlier, it would test the constructor.
  registry.RefuseOpen(kSettingsKey);  // key exists now: neither open nor create succeeds
  manager.Save_Language(ELanguage_Italian);
  EXPECT_EQ(registry.writes(), 0);

  FakeRegistry fresh;
  fresh.RefuseCreate(kSettingsKey);
  AsLanguage_Manager unwritable(fresh);
  unwritable.Save_Language(ELanguage_Italian);
  EXPECT_FALSE(fresh.HasKey(kSettingsKey));

  FakeRegistry later;
  AsLanguage_Manager writer(later);
  // 0 is stored as it is, without a range check. On the next start it reads as no stored language,
  // as the case "Zero" above shows.
  writer.Save_Language(0);
  std::uint32_t stored = 99;
  ASSERT_TRUE(later.GetDword(kSettingsKey, kLanguageValue, &stored));
  EXPECT_EQ(stored, 0u);
}

// --- Set_Text -------------------------------------------------------------

TEST(AsLanguageManagerTest, SetTextWithoutARectangleOnlySetsTheText) {
  FakeRegistry registry;
  // Makes French the default, which is what language 0 stands for in Set_Text.
  registry.SetDword(kSettingsKey, kLanguageValue, ELanguage_French);
  AsLanguage_Manager manager(registry);
  FakeDialogControls dialog({IDC_NEXT, IDC_BACK});
  manager.Set_Text(dialog, ELanguage_None, IDC_NEXT);  // 0: the default language, French here
  manager.Set_Text(dialog, ELanguage_Italian, IDC_BACK);
  // TextOf gives a null pointer for a control whose text was never set, so it is checked before it
  // is dereferenced.
  ASSERT_NE(dialog.TextOf(IDC_NEXT), nullptr);
  EXPECT_EQ(*dialog.TextOf(IDC_NEXT), u"Suivant");
  EXPECT_EQ(*dialog.TextOf(IDC_BACK), u"Precedente");
  EXPECT_TRUE(dialog.moves().empty());
}

TEST(AsLanguageManagerTest, SetTextWithARectangleAlsoMovesTheControl) {
  auto tables = EnglishAndGerman();
  // Both tables get the same item number back, because the constructor compares the rows of the
  // languages. Only x is set, to 10, and the other three fields stay zero.
  for (auto& table : tables) table.RowOf(IDC_HELP_BUTTON) = {IDC_HELP_BUTTON, u"Hilfe!", 10, 0, 0, 0};
  tables[0].RowOf(IDC_BROWSE) = {IDC_BROWSE, u"Browse", 10, 20, 75, 23};
  // Made from tables, which is declared first and therefore outlives both this and the manager.
  const auto resources = Resources(tables);
  FakeRegistry registry;
  AsLanguage_Manager manager(registry, resources);
  FakeDialogControls dialog({IDC_BROWSE, IDC_HELP_BUTTON});

  manager.Set_Text(dialog, ELanguage_English, IDC_BROWSE);
  EXPECT_EQ(*dialog.TextOf(IDC_BROWSE), u"Browse");
  EXPECT_EQ(dialog.moves(), (std::vector<FakeDialogControls::Move>{{IDC_BROWSE, 10, 20, 75, 23}}));

  manager.Set_Text(dialog, ELanguage_German, IDC_BROWSE);  // German row has no rectangle
  EXPECT_EQ(*dialog.TextOf(IDC_BROWSE), u"Suchen");
  // Still the one move from the English call: a row of zeros sets the text and leaves the control
  // where it is.
  EXPECT_EQ(dialog.moves().size(), 1u);

  manager.Set_Text(dialog, ELanguage_German, IDC_HELP_BUTTON);  // one non-zero field is enough
  EXPECT_EQ(dialog.moves().back(), (FakeDialogControls::Move{IDC_HELP_BUTTON, 10, 0, 0, 0}));
}

// --- failures -------------------------------------------------------------

TEST(AsLanguageManagerTest, FailuresCarryTheirCodeAndPlace) {
  FakeRegistry registry;
  AsLanguage_Manager manager(registry);
  // Has only IDC_NEXT, so that IDC_BACK, which has a row in the tables, fails for want of a
  // control.
  FakeDialogControls dialog({IDC_NEXT});
  struct Case {
    const char* what;
    std::function<void()> call;
    std::int32_t code;
    std::u16string where;
  };
  // 26 means no table for the language, 27 no row for the item, 28 no such control and 29 a
  // language registered twice. Get_Text reports Set_Text as its place, so the place does not tell
  // the two apart.
  const Case cases[] = {
      {"Set_Text, unknown language", [&] { manager.Set_Text(dialog, 6, IDC_NEXT); }, 26,
       u"AsLanguage_Manager::Set_Text"},
      {"Set_Text, no row", [&] { manager.Set_Text(dialog, 1, 4242); }, 27, u"AsLanguage_Manager::Set_Text"},
      {"Set_Text, no control", [&] { manager.Set_Text(dialog, 1, IDC_BACK); }, 28, u"AsLanguage_Manager::Set_Text"},
      {"Get_Text, no row", [&] { (void)manager.Get_Text(99); }, 27, u"AsLanguage_Manager::Set_Text"},
      {"Add_String_Table, twice",
       [&] { manager.Add_String_Table(3, u"Zweites", EnglishTables().rows, EnglishTables().aux); }, 29,
       u"AsLanguage_Manager::Add_String_Table"},
  };
  for (const Case& c : cases) {
    const AException e = Thrown(c.call);
    EXPECT_EQ(e.code, c.code) << c.what;
    EXPECT_EQ(Text(e.where), c.where) << c.what;
  }
  // None of the failed calls may have set a text, including the first, which named a control that
  // exists.
  EXPECT_EQ(dialog.TextOf(IDC_NEXT), nullptr);

  // The duplicate was not added: German is still the original table.
  const ALang_Resource* german = nullptr;
  ASSERT_TRUE(manager.Find_String_Table(ELanguage_German, &german));
  EXPECT_EQ(Text(german->name), u"Deutsch");
  // Compares addresses: the manager hands out the catalogue's own rows and not a copy of them.
  EXPECT_EQ(german->rows, GermanTables().rows);

  // The switch itself accepts the number; the failure comes only when a text is asked for.
  manager.Switch_Language(6);  // not registered
  const AException e = Thrown([&] { (void)manager.Get_Text(ELI_Finish); });
  EXPECT_EQ(e.code, 26);
  EXPECT_EQ(Text(e.where), u"AsLanguage_Manager::Set_Text");
}

TEST(AsLanguageManagerTest, FindStringTableUsesTheDefaultForZeroAndLeavesTheOutputOnFailure) {
  FakeRegistry registry;
  registry.SetDword(kSettingsKey, kLanguageValue, ELanguage_Spanish);
  AsLanguage_Manager manager(registry);
  const ALang_Resource* found = nullptr;
  ASSERT_TRUE(manager.Find_String_Table(ELanguage_None, &found));
  EXPECT_EQ(found->language, ELanguage_Spanish);
  // Begins as a known pointer, so that a failed search which changed it would be noticed.
  const ALang_Resource* untouched = found;
  EXPECT_FALSE(manager.Find_String_Table(7, &untouched));
  EXPECT_EQ(untouched, found);
}

// --- constructor checks -----------------------------------------------------

struct BrokenTablesCase {
  const char* name;
  // Runs on the copied tables before the resources are made from them. An empty where with throws
  // set stands for tables that differ from each other.
  std::function<void(std::vector<TestTable>&)> damage;
  bool throws;
  std::u16string where;
};
void PrintTo(const BrokenTablesCase& c, std::ostream* os) { *os << c.name; }

class TableCheckTest : public ::testing::TestWithParam<BrokenTablesCase> {};

TEST_P(TableCheckTest, RejectsTablesThatDisagree) {
  const BrokenTablesCase& c = GetParam();
  auto tables = EnglishAndGerman();
  c.damage(tables);
  const auto resources = Resources(tables);
  FakeRegistry registry;
  // The intact and the harmless variants end here; the checks below need an exception to look at.
  if (!c.throws) {
    EXPECT_NO_THROW(AsLanguage_Manager(registry, resources));
    return;
  }
  const AException e = Thrown([&] { AsLanguage_Manager manager(registry, resources); });
  EXPECT_EQ(e.code, 30);
  EXPECT_EQ(Text(e.where), c.where);
  // Opening the language setting creates a missing key, so its absence proves that the checks came
  // first.
  EXPECT_FALSE(registry.HasKey(kSettingsKey)) << "the stored language is read only after the checks";
}

void SwapRows(TestTable& table, std::size_t a, std::size_t b) { std::swap(table.rows[a], table.rows[b]); }
// Renames the item in all tables alike. They still agree with each other, so what is left to fail
// is the search for an item without a row.
void RenameItem(std::vector<TestTable>& tables, std::int32_t item, std::int32_t replacement) {
  for (auto& t : tables) t.RowOf(item).item = replacement;
}

// Two checks are told apart by where. Rows are compared by position between languages: swapping 11
// and 12 in German alone fails, but the same swap in both passes. After that each item needs a row
// or the aux record of the first language; one in the second language's record does not help. Row
// zero is exempt.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableCheckTest,
    ::testing::Values(
        BrokenTablesCase{"Intact", [](auto&) {}, false, u""},
        BrokenTablesCase{"RowsSwappedInOneLanguage", [](auto& t) { SwapRows(t[1], 11, 12); }, true, u""},
        BrokenTablesCase{"LastRowDiffersInOneLanguage", [](auto& t) { t[1].rows[54].item = 9999; }, true, u""},
        BrokenTablesCase{"SameSwapInEveryLanguage",
                         [](auto& t) {
                           // All tables change alike, so each position still holds the same item
                           // in both languages.
                           for (auto& table : t) SwapRows(table, 11, 12);
                         },
                         false, u""},
        BrokenTablesCase{"ItemWithoutARow", [](auto& t) { RenameItem(t, ELI_Finish, 9999); }, true,
                         u"Extra constant in ELang_Item enum"},
        BrokenTablesCase{"FirstItemWithoutARow", [](auto& t) { RenameItem(t, ELI_Unit_MB, 9999); }, true,
                         u"Extra constant in ELang_Item enum"},
        BrokenTablesCase{"ItemOnlyInTheAuxRecord",
                         [](auto& t) {
                           // The row is gone from both tables, and the first table's aux record
                           // alone supplies the item.
                           RenameItem(t, ELI_Skip, 9999);
                           t[0].aux.item = ELI_Skip;
                         },
                         false, u""},
        BrokenTablesCase{"ItemOnlyInASecondLanguagesAuxRecord",
                         [](auto& t) {
                           // The same loss, but with the item in the German record, which is not
                           // consulted.
                           RenameItem(t, ELI_Skip, 9999);
                           t[1].aux.item = ELI_Skip;
                         },
                         true, u"Extra constant in ELang_Item enum"},
        BrokenTablesCase{"RowZeroNeedNotExist", [](auto& t) { RenameItem(t, ELI_Empty, 9999); }, false, u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AsLanguageManagerTest, OneLanguageAloneIsNotComparedWithAnything) {
  std::vector<TestTable> tables = {TestTable(ELanguage_German, u"Deutsch", GermanTables())};
  // The swap that fails beside an intact English table passes here, since the order of rows
  // matters only between languages.
  SwapRows(tables[0], 11, 12);
  const auto resources = Resources(tables);
  FakeRegistry registry;
  EXPECT_NO_THROW(AsLanguage_Manager(registry, resources));
}

TEST(AsLanguageManagerTest, RegisteringALanguageTwiceInTheConstructorThrows29) {
  std::vector<TestTable> tables = EnglishAndGerman();
  // The third table is a true copy of the first, so its rows agree and only the repeated language
  // number can be refused. The code is the one Add_String_Table gives for a duplicate.
  tables.push_back(TestTable(ELanguage_English, u"English", EnglishTables()));
  const auto resources = Resources(tables);
  FakeRegistry registry;
  const AException e = Thrown([&] { AsLanguage_Manager manager(registry, resources); });
  EXPECT_EQ(e.code, 29);
}

}  // namespace
}  // namespace zantu
