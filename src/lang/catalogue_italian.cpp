// The Italian text table: 55 rows in the common row order; no row moves a control.
#include "lang/catalogue_layout.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"

namespace zantu {
namespace {

// Banner 6 repeats banner 4.
constexpr const char16_t* kManageApplicationsTitle = u"GESTIONE APPLICAZIONI";
// The tab name in curly quotes is the title above in ordinary case, so renaming one means renaming
// the other. Each literal but the last ends in \r\n; a line added in the middle without it would
// run into the next one. Rows ELI_Banner4_Text2 and ELI_Banner6_Text2 both point to this text.
constexpr const char16_t* kManageApplicationsText =
    u"ZANTU PC Cleaner ti permette di disinstallare completamente le applicazioni\r\n"
    u"senza lasciare frammenti di file, associazioni di file errate o chiavi di\r\n"
    u"registro non valide. La scheda \u201CGestione applicazioni\u201D consente inoltre\r\n"
    u"di rimuovere con facilit\u00E0 e in sicurezza i plugin di Internet Explorer.";

constexpr ALang_Text_Row kItalianRows[] = {
    TextRow(ELI_Empty, u""),
    TextRow(IDC_OPTION_SHORTCUT_TEXT, u"Crea Icona sul Desktop"),
    TextRow(IDC_OPTION_TRAY_TEXT, u"Crea Icona sulla Barra Applicazioni"),
    TextRow(IDC_OPTION_MONITORING_TEXT, u"Aggiungi servizi di monitoraggio e promemoria"),
    TextRow(IDC_OPTION_UPDATES_TEXT, u"Verifica automatica degli aggionarmenti"),
    TextRow(ELI_Unit_MB, u"MB"),
    TextRow(ELI_Unit_GB, u"GB"),
    TextRow(IDC_SELECT_LANGUAGE, u"Select Language"),
    TextRow(IDC_CANCEL_BUTTON, u"Annulla"),
    TextRow(IDC_LANGUAGE, u"Lingua"),
    TextRow(ELI_How_To_Download, u"How To Download it"),
    TextRow(IDC_NEXT, u"Avanti"),
    TextRow(IDC_BACK, u"Precedente"),
    TextRow(IDC_HELP_BUTTON, u"Aiuto"),
    TextRow(ELI_Exit_Question, u"Vuoi terminare il programma?"),
    TextRow(ELI_Exit_Caption, u"Chiudi la finestra"),
    TextRow(IDC_BROWSE, u"Sfoglia"),
    TextRow(IDC_DOWNLOAD_LABEL, u"Download in corso\u2026..Attendere prego!"),
    TextRow(IDC_INSTALL_LABEL, u"Installazione in corso\u2026..Attendere prego!"),
    TextRow(ELI_Finish, u"Termina"),
    TextRow(ELI_Skip, u"Evita"),
    TextRow(IDC_ALREADY_INSTALLED, u"ZANTU PC Cleaner \u00E8 gi\u00E0 installato."),
    TextRow(IDC_ALREADY_INSTALLED_HINT,
            u"Clicca \u201CAvanti\u201D per disinstallare la versione precedente ed installare poi la nuova versione "
            u"di ZANTU PC Cleaner."),
    TextRow(IDC_SPACE_AVAILABLE_CAPTION, u"Spazio disponibile:"),
    TextRow(IDC_SPACE_REQUIRED_CAPTION, u"Spazio necessario:"),
    TextRow(IDC_FOLDER_HINT, u"Clicca su \"Sfoglia\" per cambiare la cartella di destinazione"),
    TextRow(IDC_FOLDER_CAPTION, u"Cartella di destinazione::"),
    TextRow(IDC_ACCEPT_TEXT, u"Accetto l'accordo di licenza"),
    TextRow(IDC_CONTACT_HEADING, u"Inserisci qui sotto i tuoi dati di contatto."),
    TextRow(IDC_PRIVACY_NOTE,
            u" Rispettiamo la tua privacy. I tuoi dati personali saranno trattati in modo riservato e non saranno "
            u"ceduti a terzi."),
    TextRow(IDC_CONTACT_INVITATION,
            u"Per ricevere per primo gli aggiornamenti GRATUITI e sfruttare i pi\u00F9 recenti miglioramenti della "
            u"pulizia, inserisci qui sotto i tuoi dati di contatto."),
    TextRow(IDC_NAME_CAPTION, u"Nome"),
    TextRow(IDC_EMAIL_CAPTION, u"Email"),
    TextRow(IDC_UPGRADE_NOTICE,
            u"Per offrirti la migliore esperienza possibile, il team di ZANTU rilascia regolarmente aggiornamenti e "
            u"nuove versioni del software."),
    TextRow(ELI_Blank_6, u""),
    TextRow(ELI_Blank_7, u""),
    TextRow(ELI_Blank_8, u""),
    TextRow(ELI_Banner1_Title, u"DOWNLOAD"),
    TextRow(ELI_Banner1_Text1, u"Il download \u00E8 in corso."),
    TextRow(ELI_Banner1_Text2,
            u"Al termine, ZANTU PC Cleaner Download && Install Manager ti inviter\u00E0 a\r\n"
            u"procedere con l\u2019installazione.  Una volta completata l\u2019installazione,\r\n"
            u"l\u2019applicazione ZANTU PC Cleaner si aprir\u00E0 automaticamente."),
    TextRow(ELI_Banner2_Title, u"SCANSIONE DEL REGISTRO E DISCHI RIGIDI"),
    TextRow(ELI_Banner2_Text1, u""),
    TextRow(ELI_Banner2_Text2,
            u"Basta un clic su \u201CScansiona ora\u201D e ZANTU PC Cleaner esamina automaticamente\r\n"
            u"il registro e i dischi rigidi. Grazie a un algoritmo di rilevamento avanzato,\r\n"
            u"ZANTU PC Cleaner individua chiavi di registro non valide, file temporanei\r\n"
            u"e file inutili che rendono il sistema instabile."),
    TextRow(ELI_Banner3_Title, u"PULIZIA REGISTRO E DISCHI RIGIDI"),
    TextRow(ELI_Banner3_Text1, u""),
    TextRow(ELI_Banner3_Text2,
            u"ZANTU PC Cleaner elimina in modo sicuro le chiavi di registro non valide,\r\n"
            u"i file temporanei e i file inutili trovati durante la scansione,\r\n"
            u"per un sistema pi\u00F9 veloce e pi\u00F9 stabile."),
    TextRow(ELI_Banner4_Title, kManageApplicationsTitle),
    TextRow(ELI_Banner4_Text1, u""),
    TextRow(ELI_Banner4_Text2, kManageApplicationsText),
    TextRow(ELI_Banner5_Title, u"CENTRO DI RIPRISTINO"),
    TextRow(ELI_Banner5_Text1, u""),
    TextRow(ELI_Banner5_Text2,
            u"ZANTU PC Cleaner crea automaticamente un punto di ripristino del sistema e un\r\n"
            u"backup della configurazione del tuo PC. Se commetti un errore, puoi sempre\r\n"
            u"tornare alla configurazione precedente del sistema, se necessario."),
    TextRow(ELI_Banner6_Title, kManageApplicationsTitle),
    TextRow(ELI_Banner6_Text1, u""),
    TextRow(ELI_Banner6_Text2, kManageApplicationsText),
};
// Adding a text therefore also means raising the shared count: a 56th row in this table alone
// fails here, and a raised count fails in each table that still has 55 rows.
static_assert(std::size(kItalianRows) == kLangTextRowCount);
// A new row put at the end of one table and in the middle of another would satisfy the count in
// both. This line holds the Italian rows to the common order, so that an index never means
// different texts in different languages.
static_assert(FollowsCatalogueRowOrder(kItalianRows));
// A row written with a rectangle to make room for a long Italian text would be refused here, so
// the wording has to fit the control as it is.
static_assert(HasNoRectangles(kItalianRows));

// The name is local to this source, but the one record in it is common to the four languages. An
// Italian value of its own would have to be written here in place of the constant.
constexpr ALang_Aux_Row kItalianAux[] = {kCatalogueAuxRecord};

}  // namespace

// Joins the texts and the auxiliary rows for the caller, in that order. The static_asserts above
// have already held when this code exists, so the function has no check to make and no failure to
// report.
LanguageTables ItalianTables() { return {kItalianRows, kItalianAux}; }

}  // namespace zantu
