/*
 * Keeps the names of the close box and the licence box as a compile-time table and picks one by
 * language and name.
 */
#include "wizard/accessible_names.h"

#include "lang/own_text_table.h"

namespace zantu {

namespace {

// Rows by ELanguage - 1, columns by AccessibleName.
constexpr OwnTextTable<kAccessibleNameCount> kNames = {{
    {u"Close", u"License Agreement"},
    {u"Fermer", u"Contrat de licence"},
    {u"Schlie\u00DFen", u"Lizenzvertrag"},
    {u"Cerrar", u"Contrato de licencia"},
    {u"Chiudi", u"Contratto di licenza"},
}};
static_assert(EveryLanguageTakesTheSameArguments(kNames));

}  // namespace

// The enumerator's value is the column, so the two orders must match: language 2 with kLicence
// gives "Contrat de licence".
std::u16string_view AccessibleNameText(AccessibleName name, std::int32_t language) {
  return OwnText(kNames, language, static_cast<std::size_t>(name));
}

}  // namespace zantu
