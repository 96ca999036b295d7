#pragma once
// The data the language manager works on: language numbers, text item
// numbers, and the layout of the compiled-in text tables.
#include <cstdint>

namespace zantu {

// Language number. The numbering is not the order of registration.
enum ELanguage : std::int32_t {
  ELanguage_None = 0,  // not chosen: lookups use the default language
  ELanguage_English = 1,
  ELanguage_French = 2,
  ELanguage_German = 3,
  ELanguage_Spanish = 4,
  ELanguage_Italian = 5,
};

constexpr std::int32_t kFirstLanguage = ELanguage_English;
constexpr std::int32_t kLastLanguage = ELanguage_Italian;

// Texts read with Get_Text. Banner N (1..6) has its title at
// ELI_Banner1_Title + 3 * (N - 1), followed by its first and second text.
enum ELang_Item : std::int32_t {
  ELI_Empty = 0,
  ELI_Unit_MB = 1,
  ELI_Unit_GB = 2,
  ELI_How_To_Download = 3,
  ELI_Exit_Question = 4,
  ELI_Exit_Caption = 5,
  ELI_Blank_6 = 6,
  ELI_Blank_7 = 7,
  ELI_Blank_8 = 8,
  ELI_Banner1_Title = 9,
  ELI_Banner1_Text1 = 10,
  ELI_Banner1_Text2 = 11,
  ELI_Banner2_Title = 12,
  ELI_Banner2_Text1 = 13,
  ELI_Banner2_Text2 = 14,
  ELI_Banner3_Title = 15,
  ELI_Banner3_Text1 = 16,
  ELI_Banner3_Text2 = 17,
  ELI_Banner4_Title = 18,
  ELI_Banner4_Text1 = 19,
  ELI_Banner4_Text2 = 20,
  ELI_Banner5_Title = 21,
  ELI_Banner5_Text1 = 22,
  ELI_Banner5_Text2 = 23,
  ELI_Banner6_Title = 24,
  ELI_Banner6_Text1 = 25,
  ELI_Banner6_Text2 = 26,
  ELI_Finish = 27,
  ELI_Skip = 28,
};

// The range every table must cover (row 0, ELI_Empty, is not checked).
constexpr std::int32_t kFirstCheckedLangItem = ELI_Unit_MB;
constexpr std::int32_t kLastLangItem = ELI_Skip;

// Every text table has exactly this many rows; all lookups use it as bound.
constexpr std::int32_t kLangTextRowCount = 55;

// One row of a text table. item is a dialog control identifier (1000 and
// above, for Set_Text) or an ELang_Item (for Get_Text). A rectangle of four
// zeros means the control is not moved.
struct ALang_Text_Row {
  std::int32_t item;
  const char16_t* text;  // never null; an empty text is u""
  std::int32_t left;
  std::int32_t top;
  std::int32_t width;
  std::int32_t height;
};

// The one record of a language's auxiliary table. Only item takes part in
// any operation (the manager's enumeration check); the other nine words are
// carried as they are.
struct ALang_Aux_Row {
  std::int32_t item;
  std::int32_t words[9];
};

// One registered language. rows points at kLangTextRowCount rows, aux at
// the language's auxiliary record; all point into constant data.
struct ALang_Resource {
  std::int32_t language;  // ELanguage
  const char16_t* name;   // the language's own name, e.g. u"Deutsch"
  const ALang_Text_Row* rows;
  const ALang_Aux_Row* aux;
};

}  // namespace zantu
