/*
 * Builds the installer's own download failure texts from one constant table with a row per
 * language and a column per message. Each public text function names its column and passes its
 * numbers as decimal text to Text, which looks up the entry and has the %1 and %2 marks filled.
 * CutMessageText stands apart from the table: it shortens a finished text, wherever that came
 * from. No state is kept between calls.
 */
#include "engine/download_messages.h"

#include <string>

#include "lang/own_text_table.h"
#include "platform/number_text.h"

namespace zantu {

namespace {

// The enumerators index the texts inside each row, so their order must match the order of the
// strings in all five rows. A new message goes before kColumnCount, which is the width of the
// table.
enum Column : std::size_t {
  kHttpStatus,
  kHttpStatusWithReason,
  kMissingLength,
  kTruncatedBody,
  kUnsupportedAddress,
  kNoResponse,
  kUnknownError,
  kColumnCount,
};

// Rows by ELanguage - 1, columns by Column.
constexpr OwnTextTable<kColumnCount> kTexts = {{
    {
        u"The download server answered with HTTP status %1.",
        u"The download server answered with HTTP status %1 (%2).",
        u"The download server did not send the length of the package (no Content-Length).",
        u"The connection to the download server ended after %1 of %2 bytes of the package.",
        u"The download address is not an http:// or https:// address.",
        u"The download server did not respond in time.",
        u"The download failed with error %1.",
    },
    {
        u"Le serveur de t\u00E9l\u00E9chargement a r\u00E9pondu avec le statut HTTP %1.",
        u"Le serveur de t\u00E9l\u00E9chargement a r\u00E9pondu avec le statut HTTP %1 (%2).",
        u"Le serveur de t\u00E9l\u00E9chargement n\u2019a pas indiqu\u00E9 la taille du paquet (pas de "
        u"Content-Length).",
        u"La connexion au serveur de t\u00E9l\u00E9chargement s\u2019est interrompue apr\u00E8s %1 octets sur les %2 "
        u"du paquet.",
        u"L\u2019adresse de t\u00E9l\u00E9chargement n\u2019est pas une adresse http:// ou https://.",
        u"Le serveur de t\u00E9l\u00E9chargement n\u2019a pas r\u00E9pondu \u00E0 temps.",
        u"Le t\u00E9l\u00E9chargement a \u00E9chou\u00E9 (erreur %1).",
    },
    {
        u"Der Downloadserver hat mit dem HTTP-Status %1 geantwortet.",
        u"Der Downloadserver hat mit dem HTTP-Status %1 (%2) geantwortet.",
        u"Der Downloadserver hat die Gr\u00F6\u00DFe des Pakets nicht \u00FCbermittelt (kein Content-Length-Header).",
        u"Die Verbindung zum Downloadserver brach nach %1 von %2 Bytes des Pakets ab.",
        u"Die Downloadadresse ist keine http://- oder https://-Adresse.",
        u"Der Downloadserver hat nicht rechtzeitig geantwortet.",
        u"Der Download ist fehlgeschlagen (Fehler %1).",
    },
    {
        u"El servidor de descarga respondi\u00F3 con el estado HTTP %1.",
        u"El servidor de descarga respondi\u00F3 con el estado HTTP %1 (%2).",
        u"El servidor de descarga no envi\u00F3 el tama\u00F1o del paquete (falta Content-Length).",
        u"La conexi\u00F3n con el servidor de descarga se cort\u00F3 tras recibir %1 de %2 bytes del paquete.",
        u"La direcci\u00F3n de descarga no es una direcci\u00F3n http:// o https://.",
        u"El servidor de descarga no respondi\u00F3 a tiempo.",
        u"La descarga ha fallado (error %1).",
    },
    {
        u"Il server di download ha risposto con lo stato HTTP %1.",
        u"Il server di download ha risposto con lo stato HTTP %1 (%2).",
        u"Il server di download non ha comunicato la dimensione del pacchetto (manca Content-Length).",
        u"La connessione al server di download si \u00E8 interrotta dopo %1 di %2 byte del pacchetto.",
        u"L\u2019indirizzo di download non \u00E8 un indirizzo http:// o https://.",
        u"Il server di download non ha risposto in tempo.",
        u"Il download non \u00E8 riuscito (errore %1).",
    },
}};
// Callers pass one argument list whatever the language, so a translation whose marks differ from
// the other rows must not compile.
static_assert(EveryLanguageTakesTheSameArguments(kTexts));
// One bit stands for each mark: 0b11 means that both %1 and %2 occur. Checking row 0 is enough,
// because the assertion above holds the other rows to the same marks.
static_assert(ArgumentMarks(kTexts[0][kHttpStatusWithReason]) == 0b11u, "the status and the server's reason");
static_assert(ArgumentMarks(kTexts[0][kTruncatedBody]) == 0b11u, "the bytes received and announced");

// The arguments are views, so the strings behind them must live until Text returns; temporaries
// made inside the call's braces do. Texts without marks use the empty default.
std::u16string Text(std::int32_t language, Column column, std::initializer_list<std::u16string_view> arguments = {}) {
  return FillText(OwnText(kTexts, language, column), arguments);
}

}  // namespace

// An empty reason needs a column of its own: filling %2 with nothing would show "HTTP status 404
// ()."
std::u16string HttpStatusErrorText(std::int32_t language, std::uint32_t status, const std::u16string& reason) {
  if (reason.empty()) return Text(language, kHttpStatus, {DecimalText(status)});
  return Text(language, kHttpStatusWithReason, {DecimalText(status), reason});
}

std::u16string MissingLengthErrorText(std::int32_t language) { return Text(language, kMissingLength); }

// The argument order is fixed by the marks: received 100 of total 250 reads "after 100 of 250
// bytes".
std::u16string TruncatedBodyErrorText(std::int32_t language, std::uint64_t received, std::uint64_t total) {
  return Text(language, kTruncatedBody, {DecimalText(received), DecimalText(total)});
}

std::u16string UnsupportedAddressErrorText(std::int32_t language) { return Text(language, kUnsupportedAddress); }

std::u16string NoResponseErrorText(std::int32_t language) { return Text(language, kNoResponse); }

std::u16string UnknownErrorText(std::int32_t language, std::uint32_t code) {
  return Text(language, kUnknownError, {DecimalText(code)});
}

// Lengths count UTF-16 units, not visible characters. A text of exactly 1023 units comes back
// unchanged.
std::u16string CutMessageText(std::u16string text) {
  if (text.size() <= kMessageTextMostChars) return text;
  text.resize(kMessageTextMostChars);
  constexpr char16_t kFirstHighSurrogate = 0xD800;
  constexpr char16_t kLastHighSurrogate = 0xDBFF;
  // A character outside the basic plane takes two units, high surrogate first. If the cut falls
  // between them, unit 1023 is a lone high half, and dropping it leaves 1022 units. A low
  // surrogate in last place stays, since its high half was kept too.
  if (text.back() >= kFirstHighSurrogate && text.back() <= kLastHighSurrogate) text.pop_back();
  return text;
}

}  // namespace zantu
