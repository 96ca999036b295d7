// The German text table: 55 rows in the common row order; no row moves a control.
#include "lang/catalogue_layout.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"

namespace zantu {
namespace {

// Unlike the other tables, this one has no shared banner constants, because banner 6 has its own
// text and does not repeat banner 4. Banners 2 and 3 put their body in Text1 and leave Text2
// empty, where the other languages leave Text1 empty, so neither can be assumed to be filled. The
// numbers in the titles are plain text: 1 to 3 for the first three banners, then 1 again for
// banner 4. "Weiter" and "Suchen" in the hints repeat the captions of IDC_NEXT and IDC_BROWSE.
constexpr ALang_Text_Row kGermanRows[] = {
    TextRow(ELI_Empty, u""),
    TextRow(IDC_OPTION_SHORTCUT_TEXT, u"Add Desktop Shortcut"),
    TextRow(IDC_OPTION_TRAY_TEXT, u"Add System Tray Icon"),
    TextRow(IDC_OPTION_MONITORING_TEXT, u"Add Monitoring and reminder services"),
    TextRow(IDC_OPTION_UPDATES_TEXT, u"Check for updates automatically"),
    TextRow(ELI_Unit_MB, u"MB"),
    TextRow(ELI_Unit_GB, u"GB"),
    TextRow(IDC_SELECT_LANGUAGE, u"Select Language"),
    TextRow(IDC_CANCEL_BUTTON, u"Abbrechen"),
    TextRow(IDC_LANGUAGE, u"Sprache"),
    TextRow(ELI_How_To_Download, u"How To Download de"),
    TextRow(IDC_NEXT, u"Weiter"),
    TextRow(IDC_BACK, u"Zur\u00FCck"),
    TextRow(IDC_HELP_BUTTON, u"Hilfe"),
    TextRow(ELI_Exit_Question, u"M\u00F6chten Sie die Anwendung beenden?"),
    TextRow(ELI_Exit_Caption, u"Fenster schlie\u00DFen"),
    TextRow(IDC_BROWSE, u"Suchen"),
    TextRow(IDC_DOWNLOAD_LABEL, u"Downloadvorgang ZANTU PC Cleaner \u2026 Bitte warten!"),
    TextRow(IDC_INSTALL_LABEL, u"Installationsvorgang ZANTU PC Cleaner \u2026 Bitte warten!"),
    TextRow(ELI_Finish, u"Beenden"),
    TextRow(ELI_Skip, u"Auslassen"),
    TextRow(IDC_ALREADY_INSTALLED, u"ZANTU PC Cleaner ist schon installiert."),
    TextRow(IDC_ALREADY_INSTALLED_HINT,
            u"Klicken Sie auf \u201CWeiter\u201D, um die vorherige Version zu deinstallieren und die neue Version von "
            u"ZANTU PC Cleaner zu installieren."),
    TextRow(IDC_SPACE_AVAILABLE_CAPTION, u"Verf\u00FCgbarer Platz:"),
    TextRow(IDC_SPACE_REQUIRED_CAPTION, u"Ben\u00F6tigter Platz:"),
    TextRow(IDC_FOLDER_HINT, u"Klicken Sie auf Suchen, um das Verzeichnis zu \u00E4ndern"),
    TextRow(IDC_FOLDER_CAPTION, u"Verzeichnis:"),
    TextRow(IDC_ACCEPT_TEXT, u"Ich akzeptiere den Lizenzvertrag"),
    TextRow(IDC_CONTACT_HEADING, u"Bitte geben Sie unten Ihre Kontaktdaten ein."),
    TextRow(IDC_PRIVACY_NOTE,
            u" Wir respektieren Ihre Privatsph\u00E4re. Ihre pers\u00F6nlichen Daten werden vertraulich behandelt und "
            u"nicht an Dritte weitergegeben."),
    TextRow(IDC_CONTACT_INVITATION,
            u"Geben Sie unten Ihre Kontaktdaten ein, um als Erster KOSTENLOSE Updates zu erhalten und von den neuesten "
            u"Verbesserungen der Reinigung zu profitieren."),
    TextRow(IDC_NAME_CAPTION, u"Name"),
    TextRow(IDC_EMAIL_CAPTION, u"Email"),
    TextRow(IDC_UPGRADE_NOTICE,
            u"Um Ihnen den bestm\u00F6glichen Service zu bieten, ver\u00F6ffentlicht das ZANTU-Team "
            u"regelm\u00E4\u00DFig Upgrades und Updates seiner Software."),
    TextRow(ELI_Blank_6, u""),
    TextRow(ELI_Blank_7, u""),
    TextRow(ELI_Blank_8, u""),
    TextRow(ELI_Banner1_Title, u"1.DOWNLOAD"),
    TextRow(ELI_Banner1_Text1, u"Der Download l\u00E4uft gerade."),
    TextRow(ELI_Banner1_Text2,
            u"Anschlie\u00DFend l\u00E4dt Sie der ZANTU PC Cleaner Download && Install Manager\r\n"
            u"zur Installation ein.  Ist die Installation abgeschlossen, wird die\r\n"
            u"Anwendung ZANTU PC Cleaner automatisch ge\u00F6ffnet."),
    TextRow(ELI_Banner2_Title, u"2.INSTALLATION"),
    TextRow(ELI_Banner2_Text1,
            u"Nach dem Download wird ZANTU PC Cleaner auf Ihrem Computer installiert.\r\n"
            u"Das dauert nur wenige Augenblicke."),
    TextRow(ELI_Banner2_Text2, u""),
    TextRow(ELI_Banner3_Title, u"3.ANALYSE STARTEN"),
    TextRow(ELI_Banner3_Text1,
            u"Starten Sie danach die erste Analyse Ihres Computers: ZANTU PC Cleaner\r\n"
            u"findet Fehler in der Registry und \u00FCberfl\u00FCssige Dateien."),
    TextRow(ELI_Banner3_Text2, u""),
    TextRow(ELI_Banner4_Title, u"1.ANALYSE"),
    TextRow(ELI_Banner4_Text1, u"Ein Klick auf \u201CJetzt analysieren\u201D gen\u00FCgt."),
    TextRow(ELI_Banner4_Text2,
            u"ZANTU PC Cleaner durchsucht die Registry und Ihre Festplatten gr\u00FCndlich\r\n"
            u"nach ung\u00FCltigen Registry-Eintr\u00E4gen, tempor\u00E4ren Dateien und \u00FCberfl\u00FCssigem\r\n"
            u"Datenm\u00FCll, der Ihr System instabil machen kann."),
    TextRow(ELI_Banner5_Title, u"DATENSICHERUNG"),
    TextRow(ELI_Banner5_Text1, u"Ihre Systemeinstellungen sind jederzeit gesch\u00FCtzt."),
    TextRow(ELI_Banner5_Text2,
            u"Vor jeder Reinigung erstellt ZANTU PC Cleaner automatisch einen\r\n"
            u"Wiederherstellungspunkt und eine Sicherung Ihrer PC-Konfiguration.\r\n"
            u"So k\u00F6nnen Sie bei Bedarf jederzeit zum vorherigen Zustand zur\u00FCckkehren."),
    TextRow(ELI_Banner6_Title, u"S\u00C4UBERN"),
    TextRow(ELI_Banner6_Text1, u"Ein Klick gen\u00FCgt f\u00FCr einen sauberen PC."),
    TextRow(ELI_Banner6_Text2,
            u"ZANTU PC Cleaner entfernt ung\u00FCltige Registry-Eintr\u00E4ge, tempor\u00E4re Dateien\r\n"
            u"und \u00FCberfl\u00FCssige Datenreste sicher und vollst\u00E4ndig. Danach l\u00E4uft Ihr\r\n"
            u"Computer wieder schneller und stabiler."),
};
// A text that German does not use is written as u"" and its row is kept. Without the row for
// ELI_Banner2_Text2, for example, 54 rows would be left and the build would stop here.
static_assert(std::size(kGermanRows) == kLangTextRowCount);
// To move a banner's body between Text1 and Text2, move the string and leave the IDs where they
// are. Exchanging the two rows would keep the count at 55 but break the common order that this
// line checks.
static_assert(FollowsCatalogueRowOrder(kGermanRows));
// As the table carries no rectangles, German wording has to fit the controls as they stand; a text
// that is too long must be shortened here or given room in the dialog. Like the two checks above,
// this one costs nothing at run time.
static_assert(HasNoRectangles(kGermanRows));

// Kept as an array, although it has one element, so that GermanTables can hand over both parts in
// the same form. The contents come from the shared constant and need no translation.
constexpr ALang_Aux_Row kGermanAux[] = {kCatalogueAuxRecord};

}  // namespace

// Gives out the two arrays as a pair, so a caller cannot combine German texts with the auxiliary
// rows of another table by accident. The arrays are constant and live until the program ends, so
// nothing has to be freed.
LanguageTables GermanTables() { return {kGermanRows, kGermanAux}; }

}  // namespace zantu
