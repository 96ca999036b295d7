// The French text table: 55 rows in the common row order; no row moves a control.
#include "lang/catalogue_layout.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"

namespace zantu {
namespace {

// Banner 6 repeats banner 4.
constexpr const char16_t* kManageApplicationsTitle = u"G\u00C8RE LES APPLICATIONS";
// The line breaks are set by hand for the French wording, so a changed sentence needs its \r\n
// placed anew; the text has four lines, like its English and Italian counterparts. Those tables
// use the same two constant names for their own texts. The unnamed namespace keeps them apart, so
// an edit here changes French alone, in banners 4 and 6.
constexpr const char16_t* kManageApplicationsText =
    u"ZANTU PC Cleaner vous permet de d\u00E9sinstaller enti\u00E8rement des applications\r\n"
    u"sans laisser de fragments de fichiers, d\u2019associations de fichiers incorrectes\r\n"
    u"ni de cl\u00E9s de registre non valides. L\u2019onglet \u00AB G\u00E9rer les applications \u00BB\r\n"
    u"permet aussi de supprimer sans risque les plugins d\u2019Internet Explorer.";

constexpr ALang_Text_Row kFrenchRows[] = {
    TextRow(ELI_Empty, u""),
    TextRow(IDC_OPTION_SHORTCUT_TEXT, u"Ajouter un raccourci sur le bureau"),
    TextRow(IDC_OPTION_TRAY_TEXT, u"Ajouter une ic\u00F4ne dans la barre d'outils syst\u00E8me"),
    TextRow(IDC_OPTION_MONITORING_TEXT, u"Ajouter les services de surveillance et de rappel"),
    TextRow(IDC_OPTION_UPDATES_TEXT, u"V\u00E9rifier automatiquement la disponibilit\u00E9 de mises \u00E0 jour"),
    TextRow(ELI_Unit_MB, u"Mo"),
    TextRow(ELI_Unit_GB, u"Go"),
    TextRow(IDC_SELECT_LANGUAGE, u"Select Language"),
    TextRow(IDC_CANCEL_BUTTON, u"Annuler"),
    TextRow(IDC_LANGUAGE, u"Langue"),
    TextRow(ELI_How_To_Download, u"How To Download fr"),
    TextRow(IDC_NEXT, u"Suivant"),
    TextRow(IDC_BACK, u"Pr\u00E9c\u00E9dent"),
    TextRow(IDC_HELP_BUTTON, u"Aide"),
    TextRow(ELI_Exit_Question, u"Voulez-vous quitter l'application?"),
    TextRow(ELI_Exit_Caption, u"Fermer la fen\u00EAtre"),
    TextRow(IDC_BROWSE, u"Parcourir\u2026"),
    TextRow(IDC_DOWNLOAD_LABEL, u"T\u00E9l\u00E9chargement en cours\u2026 veuillez patienter !"),
    TextRow(IDC_INSTALL_LABEL, u"Installation en cours\u2026 veuillez patienter !"),
    TextRow(ELI_Finish, u"Terminer"),
    TextRow(ELI_Skip, u"Ignorer"),
    TextRow(IDC_ALREADY_INSTALLED, u"ZANTU PC Cleaner est d\u00E9j\u00E0 install\u00E9 sur votre ordinateur."),
    TextRow(IDC_ALREADY_INSTALLED_HINT,
            u"Cliquer sur \u00AB Suivant \u00BB afin de d\u00E9sinstaller la version pr\u00E9c\u00E9dente et "
            u"d\u2019installer la nouvelle version de ZANTU PC Cleaner."),
    TextRow(IDC_SPACE_AVAILABLE_CAPTION, u"Espace disponible:"),
    TextRow(IDC_SPACE_REQUIRED_CAPTION, u"Espace requis:"),
    TextRow(IDC_FOLDER_HINT, u"Appuyer sur Parcourir pour modifier le fichier de destination"),
    TextRow(IDC_FOLDER_CAPTION, u"Fichier de destination:"),
    TextRow(IDC_ACCEPT_TEXT, u"J\u2019accepte le contrat de licence."),
    TextRow(IDC_CONTACT_HEADING, u"Veuillez saisir vos coordonn\u00E9es ci-dessous."),
    TextRow(IDC_PRIVACY_NOTE,
            u" Nous respectons votre vie priv\u00E9e. Vos informations personnelles resteront confidentielles et ne "
            u"seront pas communiqu\u00E9es \u00E0 des tiers."),
    TextRow(IDC_CONTACT_INVITATION,
            u"Pour recevoir en avant-premi\u00E8re les mises \u00E0 jour GRATUITES et profiter des derni\u00E8res "
            u"am\u00E9liorations du nettoyage, veuillez saisir vos coordonn\u00E9es ci-dessous."),
    TextRow(IDC_NAME_CAPTION, u"Nom"),
    TextRow(IDC_EMAIL_CAPTION, u"Email"),
    TextRow(IDC_UPGRADE_NOTICE,
            u"Afin de vous offrir la meilleure exp\u00E9rience client, l\u2019\u00E9quipe ZANTU publie "
            u"r\u00E9guli\u00E8rement des mises \u00E0 niveau et des mises \u00E0 jour du logiciel."),
    TextRow(ELI_Blank_6, u""),
    TextRow(ELI_Blank_7, u""),
    TextRow(ELI_Blank_8, u""),
    TextRow(ELI_Banner1_Title, u"T\u00C9L\u00C9CHARGEMENT"),
    TextRow(ELI_Banner1_Text1, u"Le t\u00E9l\u00E9chargement est en cours."),
    TextRow(ELI_Banner1_Text2,
            u"Une fois le t\u00E9l\u00E9chargement termin\u00E9, ZANTU PC Cleaner Download && Install\r\n"
            u"Manager vous invitera \u00E0 proc\u00E9der \u00E0 l\u2019installation.  Une fois l\u2019installation\r\n"
            u"termin\u00E9e, l\u2019application ZANTU PC Cleaner s\u2019ouvrira automatiquement."),
    TextRow(ELI_Banner2_Title, u"ANALYSE LE REGISTRE ET LES DISQUES"),
    TextRow(ELI_Banner2_Text1, u""),
    TextRow(ELI_Banner2_Text2,
            u"D\u2019un simple clic sur \u00AB Analyser \u00BB, ZANTU PC Cleaner analyse automatiquement\r\n"
            u"votre registre et vos disques durs. Gr\u00E2ce \u00E0 un algorithme de d\u00E9tection\r\n"
            u"performant, il rep\u00E8re les cl\u00E9s de registre non valides, les fichiers temporaires\r\n"
            u"et les fichiers inutiles qui rendent le syst\u00E8me instable."),
    TextRow(ELI_Banner3_Title, u"NETTOIE LE REGISTRE ET LES DISQUES"),
    TextRow(ELI_Banner3_Text1, u""),
    TextRow(ELI_Banner3_Text2,
            u"ZANTU PC Cleaner supprime en toute s\u00E9curit\u00E9 les cl\u00E9s de registre non valides,\r\n"
            u"les fichiers temporaires et les fichiers inutiles trouv\u00E9s lors de l\u2019analyse,\r\n"
            u"pour un syst\u00E8me plus rapide et plus stable."),
    TextRow(ELI_Banner4_Title, kManageApplicationsTitle),
    TextRow(ELI_Banner4_Text1, u""),
    TextRow(ELI_Banner4_Text2, kManageApplicationsText),
    TextRow(ELI_Banner5_Title, u"CENTRE DE RESTAURATION"),
    TextRow(ELI_Banner5_Text1, u""),
    TextRow(ELI_Banner5_Text2,
            u"ZANTU PC Cleaner cr\u00E9e automatiquement un point de restauration syst\u00E8me et\r\n"
            u"une sauvegarde de la configuration de votre PC. En cas d\u2019erreur, vous pourrez\r\n"
            u"toujours revenir \u00E0 la configuration pr\u00E9c\u00E9dente de votre syst\u00E8me."),
    TextRow(ELI_Banner6_Title, kManageApplicationsTitle),
    TextRow(ELI_Banner6_Text1, u""),
    TextRow(ELI_Banner6_Text2, kManageApplicationsText),
};
// The sum behind the number: 37 rows before the banners and 6 banners of 3 rows make 55. An empty
// text counts like any other.
static_assert(std::size(kFrenchRows) == kLangTextRowCount);
// If the whole rows of IDC_NEXT and IDC_BACK changed places, there would still be 55 rows, and
// only the order would be wrong. Two texts exchanged under correct IDs are a different matter: the
// same check passes four languages with different wording, so it cannot judge a translation.
static_assert(FollowsCatalogueRowOrder(kFrenchRows));
// Without rectangles in the table, a longer French text gets no extra room from it. The
// IDC_OPTION_UPDATES_TEXT text has 57 characters against 31 in English, so the control itself must
// be large enough for the longest language.
static_assert(HasNoRectangles(kFrenchRows));

// Nothing in this record is French: it is the same constant that the other three tables use, and a
// change to it reaches all of them.
constexpr ALang_Aux_Row kFrenchAux[] = {kCatalogueAuxRecord};

}  // namespace

// The braces fill the result in order, text rows first and the auxiliary rows second. Both arrays
// are compile-time constants, so the call builds no texts and can be made repeatedly with the same
// result.
LanguageTables FrenchTables() { return {kFrenchRows, kFrenchAux}; }

}  // namespace zantu
