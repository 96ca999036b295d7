// The Spanish text table: 55 rows in the common row order; no row moves a control.
#include "lang/catalogue_layout.h"
#include "lang/text_catalogue.h"
#include "res/resource.h"

namespace zantu {
namespace {

// Rows are found by a scan for the item, never by position, but positions must still match the
// other tables because Check_Tables compares them row by row. A text may be reworded freely, while
// its item and place stay fixed. The rows with u"" are needed too: Check_Tables wants a row for
// each item from 1 to 28, the three blank ones included, and a null text stops the build. Adjacent
// literals join without a separator, so a piece ending in mid-sentence keeps its trailing space.
// "&&" is handed on unchanged; a Windows label that handles prefix characters draws it as one
// ampersand.
constexpr ALang_Text_Row kSpanishRows[] = {
    TextRow(ELI_Empty, u""),
    TextRow(IDC_OPTION_SHORTCUT_TEXT, u"Add Desktop Shortcut"),
    TextRow(IDC_OPTION_TRAY_TEXT, u"Add System Tray Icon"),
    TextRow(IDC_OPTION_MONITORING_TEXT, u"Add Monitoring and reminder services"),
    TextRow(IDC_OPTION_UPDATES_TEXT, u"Check for updates automatically"),
    TextRow(ELI_Unit_MB, u"MB"),
    TextRow(ELI_Unit_GB, u"GB"),
    TextRow(IDC_SELECT_LANGUAGE, u"Select Language"),
    TextRow(IDC_CANCEL_BUTTON, u"Cancelar"),
    TextRow(IDC_LANGUAGE, u"Idioma"),
    TextRow(ELI_How_To_Download, u"How To Download es"),
    TextRow(IDC_NEXT, u"Siguiente"),
    TextRow(IDC_BACK, u"Atr\u00E1s"),
    TextRow(IDC_HELP_BUTTON, u"Ayuda"),
    TextRow(ELI_Exit_Question, u"\u00BFQuiere salir del programa?"),
    TextRow(ELI_Exit_Caption, u"Close Window"),
    TextRow(IDC_BROWSE, u"Examinar..."),
    TextRow(IDC_DOWNLOAD_LABEL, u"Descargando ZANTU PC Cleaner \u2026 por favor espere"),
    TextRow(IDC_INSTALL_LABEL, u"Instalando ZANTU PC Cleaner \u2026 por favor espere"),
    TextRow(ELI_Finish, u"Finalizar"),
    TextRow(ELI_Skip, u"Saltar"),
    TextRow(IDC_ALREADY_INSTALLED, u"ZANTU PC Cleaner est\u00E1 instalado."),
    TextRow(IDC_ALREADY_INSTALLED_HINT,
            u"Haga Clic en \u201CSiguiente\u201D para desinstalar la versi\u00F3n anterior e instalar la nueva "
            u"versi\u00F3n de ZANTU PC Cleaner"),
    TextRow(IDC_SPACE_AVAILABLE_CAPTION, u"Espacio disponible:"),
    TextRow(IDC_SPACE_REQUIRED_CAPTION, u"Espacio requerido:"),
    TextRow(IDC_FOLDER_HINT, u"presione el bot\u00F3n 'Examinar' para cambiar la carpeta de destino"),
    TextRow(IDC_FOLDER_CAPTION, u"Carpeta de instalaci\u00F3n:"),
    TextRow(IDC_ACCEPT_TEXT, u"Acepto esta licencia de uso"),
    TextRow(IDC_CONTACT_HEADING, u"Introduzca sus datos de contacto a continuaci\u00F3n."),
    TextRow(IDC_PRIVACY_NOTE,
            u" Respetamos su privacidad. Sus datos personales se tratar\u00E1n de forma confidencial y no se "
            u"compartir\u00E1n con terceros."),
    TextRow(IDC_CONTACT_INVITATION,
            u"Para ser el primero en recibir actualizaciones GRATUITAS y aprovechar las \u00FAltimas mejoras de "
            u"limpieza, introduzca sus datos de contacto a continuaci\u00F3n."),
    TextRow(IDC_NAME_CAPTION, u"Nombre"),
    TextRow(IDC_EMAIL_CAPTION, u"E-mail"),
    TextRow(IDC_UPGRADE_NOTICE,
            u"Para ofrecerle la mejor experiencia como cliente, el equipo de ZANTU publica peri\u00F3dicamente mejoras "
            u"y actualizaciones de su software."),
    TextRow(ELI_Blank_6, u""),
    TextRow(ELI_Blank_7, u""),
    TextRow(ELI_Blank_8, u""),
    TextRow(ELI_Banner1_Title, u"1.DESCARGAR"),
    TextRow(ELI_Banner1_Text1, u"La descarga est\u00E1 en curso."),
    TextRow(ELI_Banner1_Text2,
            u"Al finalizar, ZANTU PC Cleaner Download && Install Manager le invitar\u00E1 a\r\n"
            u"continuar con la instalaci\u00F3n.  Una vez completada la instalaci\u00F3n,\r\n"
            u"la aplicaci\u00F3n ZANTU PC Cleaner se abrir\u00E1 autom\u00E1ticamente."),
    TextRow(ELI_Banner2_Title, u"2.INSTALAR"),
    TextRow(ELI_Banner2_Text1,
            u"Tras la descarga, ZANTU PC Cleaner se instalar\u00E1 en su equipo.\r\n"
            u"La instalaci\u00F3n solo tarda unos instantes."),
    TextRow(ELI_Banner2_Text2, u""),
    TextRow(ELI_Banner3_Title, u"3.INICIAR AN\u00C1LISIS"),
    TextRow(ELI_Banner3_Text1,
            u"A continuaci\u00F3n, inicie el primer an\u00E1lisis de su equipo: ZANTU PC Cleaner\r\n"
            u"encuentra los errores del registro y los archivos innecesarios."),
    TextRow(ELI_Banner3_Text2, u""),
    TextRow(ELI_Banner4_Title, u"1.AN\u00C1LISIS"),
    TextRow(ELI_Banner4_Text1, u"Basta con hacer clic en \u201CAnalizar ahora\u201D."),
    TextRow(ELI_Banner4_Text2,
            u"ZANTU PC Cleaner examina a fondo el registro y los discos duros en busca\r\n"
            u"de claves de registro no v\u00E1lidas, archivos temporales y archivos basura\r\n"
            u"innecesarios que provocan inestabilidad en el sistema."),
    TextRow(ELI_Banner5_Title, u"RESPALDO"),
    TextRow(ELI_Banner5_Text1, u"Su configuraci\u00F3n siempre est\u00E1 protegida."),
    TextRow(ELI_Banner5_Text2,
            u"Antes de cada limpieza, ZANTU PC Cleaner crea autom\u00E1ticamente un punto de\r\n"
            u"restauraci\u00F3n y una copia de seguridad de la configuraci\u00F3n de su PC. As\u00ED\r\n"
            u"podr\u00E1 volver en cualquier momento a la configuraci\u00F3n anterior."),
    TextRow(ELI_Banner6_Title, u"LIMPIAR"),
    TextRow(ELI_Banner6_Text1, u"Un solo clic para un PC limpio."),
    TextRow(ELI_Banner6_Text2,
            u"ZANTU PC Cleaner elimina de forma segura y completa las claves de registro\r\n"
            u"no v\u00E1lidas, los archivos temporales y los restos innecesarios. Despu\u00E9s,\r\n"
            u"su equipo volver\u00E1 a funcionar de forma m\u00E1s r\u00E1pida y estable."),
};
// The array takes its size from its initialisers, so a forgotten or doubled row shows up here. The
// lookups get a bare pointer and run to row 54 whatever the real size: a shorter table would be
// read past its end, and rows beyond 55 would never be found.
static_assert(std::size(kSpanishRows) == kLangTextRowCount);
// Row i must carry the item at index i of the common order: index 11 is IDC_NEXT and index 12 is
// IDC_BACK, so swapping the two stops the build here. Without this check the mistake would surface
// at run time, as the exception Check_Tables throws while the manager is constructed.
static_assert(FollowsCatalogueRowOrder(kSpanishRows));
// One non-zero number is enough for Set_Text to move a control: a row with left 10 and three zeros
// would place it at (10, 0) with no width or height.
static_assert(HasNoRectangles(kSpanishRows));

// An array of one, so that it converts to the pointer LanguageTables holds. Its item is 0, below
// the checked range of 1 to 28, so this record can't make up for an item that has no text row.
constexpr ALang_Aux_Row kSpanishAux[] = {kCatalogueAuxRecord};

}  // namespace

// Both arrays decay to pointers. They have static storage and are constant-initialised, so the
// pointers hold for the whole run and may be fetched during static initialisation. TextCatalogue
// calls this once per member and gets the same addresses each time.
LanguageTables SpanishTables() { return {kSpanishRows, kSpanishAux}; }

}  // namespace zantu
