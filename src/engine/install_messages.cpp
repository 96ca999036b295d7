/*
 * Builds the text shown when an installation fails, in one of five languages. The texts sit in a
 * compile-time table whose argument marks are checked while building, so a faulty row never
 * reaches a user. At run time the language picks the row, the message picks the column, and the
 * exit code is written in decimal into the chosen text.
 */
#include "engine/install_messages.h"

#include <cstddef>
#include <string>

#include "lang/own_text_table.h"
#include "platform/number_text.h"

namespace zantu {

namespace {

// Rows by ELanguage - 1, columns by InstallMessage.
constexpr OwnTextTable<kInstallMessageCount> kTexts = {{
    {u"The downloaded installation package did not pass the signature check and was not installed.",
     u"The installation package could not be started.", u"The installation did not complete (error code %1)."},
    {u"Le paquet d\u2019installation t\u00E9l\u00E9charg\u00E9 n\u2019a pas pass\u00E9 la v\u00E9rification de "
     u"signature et n\u2019a pas \u00E9t\u00E9 install\u00E9.",
     u"Le paquet d\u2019installation n\u2019a pas pu \u00EAtre lanc\u00E9.",
     u"L\u2019installation n\u2019a pas abouti (code d\u2019erreur %1)."},
    {u"Das heruntergeladene Installationspaket hat die Signaturpr\u00FCfung nicht bestanden und wurde nicht "
     u"installiert.",
     u"Das Installationspaket konnte nicht gestartet werden.",
     u"Die Installation wurde nicht abgeschlossen (Fehlercode %1)."},
    {u"El paquete de instalaci\u00F3n descargado no ha superado la comprobaci\u00F3n de la firma y no se ha "
     u"instalado.",
     u"No se ha podido iniciar el paquete de instalaci\u00F3n.",
     u"La instalaci\u00F3n no se ha completado (c\u00F3digo de error %1)."},
    {u"Il pacchetto di installazione scaricato non ha superato il controllo della firma e non \u00E8 stato "
     u"installato.",
     u"Impossibile avviare il pacchetto di installazione.",
     u"L\u2019installazione non \u00E8 stata completata (codice di errore %1)."},
}};
// A translation without its %1 would lose the exit code in that language alone, so the build stops
// here instead.
static_assert(EveryLanguageTakesTheSameArguments(kTexts));
// Checking the English row is enough, since the assertion above ties the other rows to it.
static_assert(ArgumentMarks(kTexts[0][static_cast<std::size_t>(InstallMessage::kInstallerFailed)]) == 1u,
              "the failure text shows the exit code");

}  // namespace

// Language 2 with kInstallerFailed and exit code 1603 reads row 1, column 2: the French text, with
// 1603 in place of %1.
std::u16string InstallMessageText(InstallMessage message, std::int32_t language, std::uint32_t exit_code) {
  return FillText(OwnText(kTexts, language, static_cast<std::size_t>(message)), {DecimalText(exit_code)});
}

}  // namespace zantu
