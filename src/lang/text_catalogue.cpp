#include "lang/text_catalogue.h"

namespace zantu {

std::span<const ALang_Resource> TextCatalogue() {
  // Built on first use: the manager is constructed during static
  // initialisation, possibly before this file's statics would be.
  static const ALang_Resource kCatalogue[] = {
      {ELanguage_English, u"English", EnglishTables().rows, EnglishTables().aux},
      {ELanguage_German, u"Deutsch", GermanTables().rows, GermanTables().aux},
      {ELanguage_Spanish, u"Espa\u00F1ol", SpanishTables().rows, SpanishTables().aux},
      {ELanguage_French, u"Fran\u00E7ais", FrenchTables().rows, FrenchTables().aux},
      {ELanguage_Italian, u"Italiano", ItalianTables().rows, ItalianTables().aux},
  };
  static_assert(std::size(kCatalogue) == kCatalogueLanguageCount);
  return kCatalogue;
}

}  // namespace zantu
