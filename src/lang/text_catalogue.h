#pragma once
// The compiled-in text catalogue: one table of kLangTextRowCount rows and
// one auxiliary record per language, all constant for the whole run.
#include <span>

#include "lang/lang_types.h"

namespace zantu {

struct LanguageTables {
  const ALang_Text_Row* rows;  // kLangTextRowCount rows
  const ALang_Aux_Row* aux;    // one record
};

LanguageTables EnglishTables();
LanguageTables GermanTables();
LanguageTables SpanishTables();
LanguageTables FrenchTables();
LanguageTables ItalianTables();

constexpr int kCatalogueLanguageCount = 5;

// The five languages in the order the language manager registers them:
// English (1), German (3), Spanish (4), French (2), Italian (5), each with its
// own name. Safe to call during static initialisation.
std::span<const ALang_Resource> TextCatalogue();

}  // namespace zantu
