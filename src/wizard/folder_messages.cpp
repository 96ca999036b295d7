/*
 * Holds the refusal message for an unusable destination folder and returns a copy of it in the
 * language asked for. The text only explains the rules to the user; the folder itself is checked
 * elsewhere, by CanonicalInstallFolder.
 */
#include "wizard/folder_messages.h"

#include "lang/own_text_table.h"

namespace zantu {

namespace {

// Rows by ELanguage - 1; one column. The button names are the catalogue's.
constexpr OwnTextTable<1> kTexts = {{
    {u"This destination folder cannot be used. It must be a complete path, such as C:\\Program Files\\ZANTU PC "
     u"Cleaner, without the characters \" * ? < > | and without a device name such as CON or NUL. Click "
     u"\u201CBrowse...\u201D to choose another folder."},
    {u"Ce dossier de destination ne peut pas \u00EAtre utilis\u00E9. Il doit s\u2019agir d\u2019un chemin complet, "
     u"par exemple C:\\Program Files\\ZANTU PC Cleaner, sans les caract\u00E8res \" * ? < > | et sans nom de "
     u"p\u00E9riph\u00E9rique comme CON ou NUL. Cliquez sur \u00AB\u00A0Parcourir\u2026\u00A0\u00BB pour choisir un "
     u"autre dossier."},
    {u"Dieser Zielordner kann nicht verwendet werden. Er muss ein vollst\u00E4ndiger Pfad sein, zum Beispiel "
     u"C:\\Program Files\\ZANTU PC Cleaner, ohne die Zeichen \" * ? < > | und ohne einen Ger\u00E4tenamen wie CON "
     u"oder NUL. Klicken Sie auf \u201ESuchen\u201C, um einen anderen Ordner zu w\u00E4hlen."},
    {u"No se puede usar esta carpeta de destino. Debe ser una ruta completa, por ejemplo C:\\Program Files\\ZANTU "
     u"PC Cleaner, sin los caracteres \" * ? < > | y sin un nombre de dispositivo como CON o NUL. Haga clic en "
     u"\u00ABExaminar...\u00BB para elegir otra carpeta."},
    {u"Impossibile usare questa cartella di destinazione. Deve essere un percorso completo, ad esempio "
     u"C:\\Program Files\\ZANTU PC Cleaner, senza i caratteri \" * ? < > | e senza un nome di dispositivo come CON "
     u"o NUL. Fare clic su \u00ABSfoglia\u00BB per scegliere un\u2019altra cartella."},
}};
// These texts carry no %1: the Browse button's caption is written out in each row. If that caption
// changes in the catalogue, the matching row has to be edited by hand, as this assert compares the
// rows only with one another.
static_assert(EveryLanguageTakesTheSameArguments(kTexts));

}  // namespace

// Column 0 is the table's single column. The rows run English, French, German, Spanish, Italian,
// so language 3 gives the German text.
std::u16string RefusedFolderText(std::int32_t language) { return std::u16string(OwnText(kTexts, language, 0)); }

}  // namespace zantu
