#pragma once
// The shape every text table shares: the common row order, the row helper
// and the auxiliary record, with the compile-time checks each table file
// applies to its own rows.
#include <array>
#include <cstdint>

#include "lang/lang_types.h"
#include "res/resource.h"

namespace zantu {

// The item of each row, identical in all five tables.
inline constexpr std::array<std::int32_t, kLangTextRowCount> kCatalogueRowOrder = {
    ELI_Empty,
    IDC_OPTION_SHORTCUT_TEXT,
    IDC_OPTION_TRAY_TEXT,
    IDC_OPTION_MONITORING_TEXT,
    IDC_OPTION_UPDATES_TEXT,
    ELI_Unit_MB,
    ELI_Unit_GB,
    IDC_SELECT_LANGUAGE,
    IDC_CANCEL_BUTTON,
    IDC_LANGUAGE,
    ELI_How_To_Download,
    IDC_NEXT,
    IDC_BACK,
    IDC_HELP_BUTTON,
    ELI_Exit_Question,
    ELI_Exit_Caption,
    IDC_BROWSE,
    IDC_DOWNLOAD_LABEL,
    IDC_INSTALL_LABEL,
    ELI_Finish,
    ELI_Skip,
    IDC_ALREADY_INSTALLED,
    IDC_ALREADY_INSTALLED_HINT,
    IDC_SPACE_AVAILABLE_CAPTION,
    IDC_SPACE_REQUIRED_CAPTION,
    IDC_FOLDER_HINT,
    IDC_FOLDER_CAPTION,
    IDC_ACCEPT_TEXT,
    IDC_CONTACT_HEADING,
    IDC_PRIVACY_NOTE,
    IDC_CONTACT_INVITATION,
    IDC_NAME_CAPTION,
    IDC_EMAIL_CAPTION,
    IDC_UPGRADE_NOTICE,
    ELI_Blank_6,
    ELI_Blank_7,
    ELI_Blank_8,
    ELI_Banner1_Title,
    ELI_Banner1_Text1,
    ELI_Banner1_Text2,
    ELI_Banner2_Title,
    ELI_Banner2_Text1,
    ELI_Banner2_Text2,
    ELI_Banner3_Title,
    ELI_Banner3_Text1,
    ELI_Banner3_Text2,
    ELI_Banner4_Title,
    ELI_Banner4_Text1,
    ELI_Banner4_Text2,
    ELI_Banner5_Title,
    ELI_Banner5_Text1,
    ELI_Banner5_Text2,
    ELI_Banner6_Title,
    ELI_Banner6_Text1,
    ELI_Banner6_Text2,
};

// A catalogue row: no row of the catalogue moves its control.
constexpr ALang_Text_Row TextRow(std::int32_t item, const char16_t* text) { return {item, text, 0, 0, 0, 0}; }

// The auxiliary record every language carries.
inline constexpr ALang_Aux_Row kCatalogueAuxRecord = {ELI_Empty, {0, 0, 0, 0, 4, 1, 1, 1, 1}};

constexpr bool FollowsCatalogueRowOrder(const ALang_Text_Row (&rows)[kLangTextRowCount]) {
  for (std::int32_t i = 0; i < kLangTextRowCount; ++i)
    if (rows[i].item != kCatalogueRowOrder[i] || rows[i].text == nullptr) return false;
  return true;
}

constexpr bool HasNoRectangles(const ALang_Text_Row (&rows)[kLangTextRowCount]) {
  for (const auto& row : rows)
    if (row.left != 0 || row.top != 0 || row.width != 0 || row.height != 0) return false;
  return true;
}

}  // namespace zantu
