// The English text table: 55 rows in the common row order; no row moves a control.
#include "lang/catalogue_layout.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"

namespace zantu {
namespace {

// Banner 6 repeats banner 4.
constexpr const char16_t* kManageApplicationsTitle = u"MANAGE APPLICATIONS";
// Adjacent literals join into one string, so only the \r\n inside them breaks a line; the ends of
// the source lines add nothing. Both banners take their text from this constant, so an edit
// reaches the two together. The tab name in curly quotes repeats the title above in mixed case and
// has to change with it.
constexpr const char16_t* kManageApplicationsText =
    u"ZANTU PC Cleaner allows you to uninstall applications fully without leaving\r\n"
    u"behind file fragments, incorrect file associations, or invalid registry keys.\r\n"
    u" The \u201CManage Applications\u201D tab also includes the functionality\r\n"
    u"to safely remove Internet Explorer plugins with ease.";

// A row's position counts as well as its ID: index 11 is IDC_NEXT here and in the French, German
// and Italian tables. The banners fill the end with three rows each from index 37, so banner 4's
// title is at 37 + 3 * 3 = 46 and banner 6's last text at 54. Texts that name a button must follow
// its caption: "Next" in IDC_ALREADY_INSTALLED_HINT is the text of IDC_NEXT. A doubled && is how
// Windows labels write one ampersand.
constexpr ALang_Text_Row kEnglishRows[] = {
    TextRow(ELI_Empty, u""),
    TextRow(IDC_OPTION_SHORTCUT_TEXT, u"Add Desktop Shortcut"),
    TextRow(IDC_OPTION_TRAY_TEXT, u"Add System Tray Icon"),
    TextRow(IDC_OPTION_MONITORING_TEXT, u"Add Monitoring and reminder services"),
    TextRow(IDC_OPTION_UPDATES_TEXT, u"Check for updates automatically"),
    TextRow(ELI_Unit_MB, u"MB"),
    TextRow(ELI_Unit_GB, u"GB"),
    TextRow(IDC_SELECT_LANGUAGE, u"Select Language"),
    TextRow(IDC_CANCEL_BUTTON, u"Cancel"),
    TextRow(IDC_LANGUAGE, u"Language"),
    TextRow(ELI_How_To_Download, u"How To Download"),
    TextRow(IDC_NEXT, u"Next"),
    TextRow(IDC_BACK, u"Previous"),
    TextRow(IDC_HELP_BUTTON, u"Help"),
    TextRow(ELI_Exit_Question, u"Do you want to exit?"),
    TextRow(ELI_Exit_Caption, u"Close Window"),
    TextRow(IDC_BROWSE, u"Browse..."),
    TextRow(IDC_DOWNLOAD_LABEL, u"Downloading ZANTU PC Cleaner \u2026 Please wait!"),
    TextRow(IDC_INSTALL_LABEL, u"Installing ZANTU PC Cleaner \u2026 Please wait!"),
    TextRow(ELI_Finish, u"Finish"),
    TextRow(ELI_Skip, u"Skip"),
    TextRow(IDC_ALREADY_INSTALLED, u"ZANTU PC Cleaner is already installed on your computer."),
    TextRow(
        IDC_ALREADY_INSTALLED_HINT,
        u"Click \u201CNext\u201D to uninstall the previous version and install the newer version of ZANTU PC Cleaner."),
    TextRow(IDC_SPACE_AVAILABLE_CAPTION, u"Space available:"),
    TextRow(IDC_SPACE_REQUIRED_CAPTION, u"Space Required:"),
    TextRow(IDC_FOLDER_HINT, u"Press Browse to change destination folder"),
    TextRow(IDC_FOLDER_CAPTION, u"Destination folder:"),
    TextRow(IDC_ACCEPT_TEXT, u"I accept this License Agreement"),
    TextRow(IDC_CONTACT_HEADING, u"Please enter your contact information below."),
    TextRow(IDC_PRIVACY_NOTE,
            u" We value your privacy. Your personal information will be kept confidential and will not be shared with "
            u"third parties."),
    TextRow(IDC_CONTACT_INVITATION,
            u"To be the first to receive FREE updates and take advantage of the latest cleaning enhancements, please "
            u"enter your contact information below."),
    TextRow(IDC_NAME_CAPTION, u"Name"),
    TextRow(IDC_EMAIL_CAPTION, u"E-mail"),
    TextRow(IDC_UPGRADE_NOTICE,
            u"In an effort to provide the best customer experience, the ZANTU team releases regular software upgrades "
            u"and updates."),
    TextRow(ELI_Blank_6, u""),
    TextRow(ELI_Blank_7, u""),
    TextRow(ELI_Blank_8, u""),
    TextRow(ELI_Banner1_Title, u"DOWNLOAD"),
    TextRow(ELI_Banner1_Text1, u"The download process is now in progress."),
    TextRow(ELI_Banner1_Text2,
            u"Upon completion, ZANTU PC Cleaner Download && Install Manager will invite you to\r\n"
            u"proceed with installation.  After the installation process is complete,\r\n"
            u"the ZANTU PC Cleaner application will open automatically."),
    TextRow(ELI_Banner2_Title, u"SCAN REGISTRY && HARD DRIVES"),
    TextRow(ELI_Banner2_Text1, u""),
    TextRow(ELI_Banner2_Text2,
            u"By simply clicking \u201CScan Now\u201D, ZANTU PC Cleaner automatically scans your\r\n"
            u"registry and hard drives. Using a high performance detection algorithm,\r\n"
            u"ZANTU PC Cleaner detects invalid registry keys, temporary files,\r\n"
            u"and unnecessary junk files that cause system instability."),
    TextRow(ELI_Banner3_Title, u"CLEAN REGISTRY && HARD DRIVES"),
    TextRow(ELI_Banner3_Text1, u""),
    TextRow(ELI_Banner3_Text2, u""),
    TextRow(ELI_Banner4_Title, kManageApplicationsTitle),
    TextRow(ELI_Banner4_Text1, u""),
    TextRow(ELI_Banner4_Text2, kManageApplicationsText),
    TextRow(ELI_Banner5_Title, u"RECOVERY CENTER"),
    TextRow(ELI_Banner5_Text1, u""),
    TextRow(ELI_Banner5_Text2,
            u"ZANTU PC Cleaner automatically creates a system restore point and a backup\r\n"
            u"of your PC\u2019s configuration. You can rest assured that if you make a mistake you\r\n"
            u"can always go back to your previous system configuration if needed."),
    TextRow(ELI_Banner6_Title, kManageApplicationsTitle),
    TextRow(ELI_Banner6_Text1, u""),
    TextRow(ELI_Banner6_Text2, kManageApplicationsText),
};
// The array is declared without a size, so the compiler counts the rows; one dropped or added by
// mistake stops the build here.
static_assert(std::size(kEnglishRows) == kLangTextRowCount);
// The count alone would accept two swapped rows, so the sequence is checked too. This happens at
// compile time, which is why the table has to be constexpr.
static_assert(FollowsCatalogueRowOrder(kEnglishRows));
// Keeps the table to texts alone: a row that also placed its control would go against the rule
// stated at the top, and the build would stop.
static_assert(HasNoRectangles(kEnglishRows));

// An array of one, because LanguageTables is filled from an array for this part too. The record is
// a shared constant, so the four languages cannot come to differ in it.
constexpr ALang_Aux_Row kEnglishAux[] = {kCatalogueAuxRecord};

}  // namespace

// The way to these arrays from other sources, as the unnamed namespace keeps their names local.
// They have static storage and last for the whole run, so a reference to them stays valid after
// the return.
LanguageTables EnglishTables() { return {kEnglishRows, kEnglishAux}; }

}  // namespace zantu
