#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "fakes/fake_registry.h"
#include "lang/catalogue_layout.h"
#include "lang/language_manager.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"

namespace zantu {
namespace {

using testing::FakeRegistry;

const ALang_Resource& Language(std::int32_t language) {
  for (const auto& resource : TextCatalogue())
    if (resource.language == language) return resource;
  throw std::runtime_error("language not in the catalogue");
}

std::u16string TextOf(std::int32_t language, std::int32_t item) {
  const ALang_Resource& resource = Language(language);
  for (int row = 0; row < kLangTextRowCount; ++row)
    if (resource.rows[row].item == item) return resource.rows[row].text;
  throw std::runtime_error("item not in the table");
}

constexpr std::int32_t kAllLanguages[] = {ELanguage_English, ELanguage_French, ELanguage_German, ELanguage_Spanish,
                                          ELanguage_Italian};

TEST(TextCatalogueTest, RegistersFiveLanguagesInTheirOrderWithTheirOwnNames) {
  const auto catalogue = TextCatalogue();
  ASSERT_EQ(catalogue.size(), 5u);
  const std::pair<std::int32_t, std::u16string> expected[] = {
      {1, u"English"}, {3, u"Deutsch"}, {4, u"Espa\u00F1ol"}, {2, u"Fran\u00E7ais"}, {5, u"Italiano"}};
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].language, expected[i].first) << i;
    EXPECT_EQ(std::u16string(catalogue[i].name), expected[i].second) << i;
  }
}

TEST(TextCatalogueTest, EveryLanguageHasTheCommonRowsAndOneAuxRecord) {
  for (const auto& resource : TextCatalogue()) {
    for (int row = 0; row < kLangTextRowCount; ++row) {
      const ALang_Text_Row& r = resource.rows[row];
      EXPECT_EQ(r.item, kCatalogueRowOrder[row]) << resource.language << " row " << row;
      ASSERT_NE(r.text, nullptr);
      EXPECT_EQ(r.left | r.top | r.width | r.height, 0);
    }
    const ALang_Aux_Row& aux = resource.aux[0];
    EXPECT_EQ(aux.item, 0);
    const std::int32_t words[] = {0, 0, 0, 0, 4, 1, 1, 1, 1};
    EXPECT_TRUE(std::equal(std::begin(words), std::end(words), std::begin(aux.words)));
  }
}

TEST(TextCatalogueTest, TheManagerAcceptsAllFiveTablesAndEachLanguageAsReference) {
  FakeRegistry registry;
  EXPECT_NO_THROW(AsLanguage_Manager manager(registry));
  for (const auto& resource : TextCatalogue()) {
    const ALang_Resource alone[] = {resource};
    EXPECT_NO_THROW(AsLanguage_Manager(registry, alone)) << resource.language;
  }
}

TEST(TextCatalogueTest, RowZeroAndItemsSixToEightAreEmptyInEveryLanguage) {
  FakeRegistry registry;
  AsLanguage_Manager manager(registry);
  for (std::int32_t language : kAllLanguages) {
    manager.Switch_Language(language);
    for (std::int32_t item : {ELI_Empty, ELI_Blank_6, ELI_Blank_7, ELI_Blank_8})
      EXPECT_EQ(std::u16string(manager.Get_Text(item)), u"") << language << " item " << item;
  }
}

TEST(TextCatalogueTest, BannerTextsAreEmptyExactlyWhereEachBannerSetLeavesThemOut) {
  const std::set<std::int32_t> english_set = {ELI_Banner2_Text1, ELI_Banner3_Text1, ELI_Banner3_Text2,
                                              ELI_Banner4_Text1, ELI_Banner5_Text1, ELI_Banner6_Text1};
  const std::set<std::int32_t> french_italian = {ELI_Banner2_Text1, ELI_Banner3_Text1, ELI_Banner4_Text1,
                                                 ELI_Banner5_Text1, ELI_Banner6_Text1};
  const std::set<std::int32_t> german_spanish = {ELI_Banner2_Text2, ELI_Banner3_Text2};
  const std::pair<std::int32_t, const std::set<std::int32_t>*> cases[] = {{ELanguage_English, &english_set},
                                                                          {ELanguage_French, &french_italian},
                                                                          {ELanguage_Italian, &french_italian},
                                                                          {ELanguage_German, &german_spanish},
                                                                          {ELanguage_Spanish, &german_spanish}};
  for (const auto& [language, empty] : cases)
    for (std::int32_t item = ELI_Banner1_Title; item <= ELI_Banner6_Text2; ++item)
      EXPECT_EQ(TextOf(language, item).empty(), empty->count(item) != 0) << language << " item " << item;
}

// The banner board draws each line as it is, without wrapping, in a fixed
// width: lines stay within the English texts' longest (80 characters, with
// "&&" drawn as one).
TEST(TextCatalogueTest, BannerLinesFitTheBoard) {
  constexpr std::size_t kMaxBannerLine = 80;
  for (std::int32_t language : kAllLanguages) {
    for (std::int32_t item = ELI_Banner1_Title; item <= ELI_Banner6_Text2; ++item) {
      const std::u16string text = TextOf(language, item);
      std::size_t start = 0;
      while (start <= text.size()) {
        std::size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos) end = text.size();
        std::u16string_view line(text.data() + start, end - start);
        std::size_t shown = line.size();
        for (std::size_t at = line.find(u"&&"); at != std::u16string_view::npos; at = line.find(u"&&", at + 2)) --shown;
        EXPECT_LE(shown, kMaxBannerLine) << language << " item " << item;
        EXPECT_EQ(line.find_first_of(u"\r\n"), std::u16string_view::npos) << "lone CR or LF in " << item;
        start = end + 2;
      }
    }
  }
}

struct ExactText {
  std::int32_t language;
  std::int32_t item;
  std::u16string text;
};
void PrintTo(const ExactText& c, std::ostream* os) { *os << "language " << c.language << " item " << c.item; }

class CatalogueTextTest : public ::testing::TestWithParam<ExactText> {};

TEST_P(CatalogueTextTest, HoldsTheExactCodePoints) {
  EXPECT_EQ(TextOf(GetParam().language, GetParam().item), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CatalogueTextTest,
    ::testing::Values(
        ExactText{ELanguage_French, IDC_BACK, u"Pr\u00E9c\u00E9dent"},
        ExactText{ELanguage_German, ELI_Exit_Caption, u"Fenster schlie\u00DFen"},
        ExactText{ELanguage_English, IDC_DOWNLOAD_LABEL, u"Downloading ZANTU PC Cleaner \u2026 Please wait!"},
        ExactText{ELanguage_English, IDC_ALREADY_INSTALLED_HINT,
                  u"Click \u201CNext\u201D to uninstall the previous version and install the newer version of "
                  u"ZANTU PC Cleaner."},
        ExactText{ELanguage_French, IDC_BROWSE, u"Parcourir\u2026"},
        ExactText{ELanguage_French, IDC_ALREADY_INSTALLED_HINT,
                  u"Cliquer sur \u00AB Suivant \u00BB afin de d\u00E9sinstaller la version pr\u00E9c\u00E9dente et "
                  u"d\u2019installer la nouvelle version de ZANTU PC Cleaner."},
        ExactText{ELanguage_Spanish, ELI_Exit_Question, u"\u00BFQuiere salir del programa?"},
        ExactText{ELanguage_Spanish, ELI_Exit_Caption, u"Close Window"},
        ExactText{ELanguage_Spanish, IDC_FOLDER_HINT,
                  u"presione el bot\u00F3n 'Examinar' para cambiar la carpeta de destino"},
        ExactText{ELanguage_Italian, IDC_DOWNLOAD_LABEL, u"Download in corso\u2026..Attendere prego!"},
        ExactText{ELanguage_Italian, IDC_FOLDER_HINT,
                  u"Clicca su \"Sfoglia\" per cambiare la cartella di destinazione"},
        ExactText{ELanguage_Italian, IDC_OPTION_UPDATES_TEXT, u"Verifica automatica degli aggionarmenti"},
        ExactText{ELanguage_Italian, ELI_Banner1_Title, u"DOWNLOAD"},
        ExactText{ELanguage_German, IDC_NAME_CAPTION, u"Name"},
        ExactText{ELanguage_German, IDC_OPTION_TRAY_TEXT, u"Add System Tray Icon"},
        ExactText{ELanguage_German, ELI_Banner6_Title, u"S\u00C4UBERN"},
        ExactText{ELanguage_Spanish, ELI_Banner3_Title, u"3.INICIAR AN\u00C1LISIS"},
        ExactText{ELanguage_German, ELI_How_To_Download, u"How To Download de"},
        ExactText{ELanguage_Italian, ELI_How_To_Download, u"How To Download it"},
        ExactText{ELanguage_French, IDC_SELECT_LANGUAGE, u"Select Language"},
        ExactText{ELanguage_English, IDC_PRIVACY_NOTE,
                  u" We value your privacy. Your personal information will be kept confidential and will not be "
                  u"shared with third parties."},
        ExactText{ELanguage_English, ELI_Banner2_Title, u"SCAN REGISTRY && HARD DRIVES"},
        ExactText{ELanguage_English, ELI_Banner1_Text2,
                  u"Upon completion, ZANTU PC Cleaner Download && Install Manager will invite you to\r\n"
                  u"proceed with installation.  After the installation process is complete,\r\n"
                  u"the ZANTU PC Cleaner application will open automatically."},
        ExactText{ELanguage_English, ELI_Banner5_Text2,
                  u"ZANTU PC Cleaner automatically creates a system restore point and a backup\r\n"
                  u"of your PC\u2019s configuration. You can rest assured that if you make a mistake you\r\n"
                  u"can always go back to your previous system configuration if needed."}));

TEST(TextCatalogueTest, BannerSixRepeatsBannerFourInTheEnglishSet) {
  for (std::int32_t language : {ELanguage_English, ELanguage_French, ELanguage_Italian}) {
    EXPECT_EQ(TextOf(language, ELI_Banner6_Title), TextOf(language, ELI_Banner4_Title)) << language;
    EXPECT_EQ(TextOf(language, ELI_Banner6_Text2), TextOf(language, ELI_Banner4_Text2)) << language;
  }
  EXPECT_EQ(TextOf(ELanguage_English, ELI_Banner4_Text2).substr(0, 16), u"ZANTU PC Cleaner");
  EXPECT_NE(TextOf(ELanguage_English, ELI_Banner4_Text2).find(u"\r\n The \u201CManage Applications\u201D tab"),
            std::u16string::npos);
}

}  // namespace
}  // namespace zantu
