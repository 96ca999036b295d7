#pragma once
// The language page's buttons and the per-language resources a language
// switch puts on the dialog.
#include <array>
#include <optional>
#include <string_view>

#include "lang/lang_types.h"
#include "res/resource.h"

namespace zantu {

// One large image button per language; the images carry all the wording.
struct LanguageButton {
  int control_id;
  ELanguage language;
  int image_normal;
  int image_hover;
  int image_pressed;
  bool enabled;  // German and Spanish stay disabled for the whole run
  // What the picture invites to, in its own language: the button's name for
  // a screen reader (its window text stays empty).
  std::u16string_view picture_words;
};

inline constexpr std::array<LanguageButton, 5> kLanguageButtons = {{
    {IDC_LANG_ENGLISH, ELanguage_English, 168, 169, 169, true, u"Continue in English"},
    {IDC_LANG_GERMAN, ELanguage_German, 166, 167, 167, false, u"Weiter auf Deutsch"},
    {IDC_LANG_SPANISH, ELanguage_Spanish, 170, 171, 171, false, u"Continuar en espa\u00F1ol"},
    {IDC_LANG_FRENCH, ELanguage_French, 172, 173, 173, true, u"Continuer en fran\u00E7ais"},
    {IDC_LANG_ITALIAN, ELanguage_Italian, 174, 165, 165, true, u"Continua in italiano"},
}};

// The button of a control; null for any other control.
constexpr const LanguageButton* FindLanguageButton(int control_id) {
  for (const auto& button : kLanguageButtons)
    if (button.control_id == control_id) return &button;
  return nullptr;
}

// The language a button stands for; nullopt for any other control.
constexpr std::optional<ELanguage> LanguageForButton(int control_id) {
  for (const auto& button : kLanguageButtons)
    if (button.control_id == control_id) return button.language;
  return std::nullopt;
}

// The dialog's four heading image holders: A (download page), B (installation
// and options pages), C (licence and folder page), D (contact page).
struct HeadingImages {
  int download;
  int installation;
  int licence_folder;
  int contact;
};

struct LanguageResources {
  ELanguage language;
  HeadingImages headings;
  int licence_rtf;  // resource of type "RTF"
};

inline constexpr int kEnglishLicenceRtf = 133;

inline constexpr std::array<LanguageResources, 5> kLanguageResources = {{
    {ELanguage_English, {177, 178, 179, 205}, kEnglishLicenceRtf},
    {ELanguage_French, {195, 196, 202, 207}, 136},
    {ELanguage_German, {191, 192, 201, 206}, 135},
    {ELanguage_Spanish, {199, 200, 204, 209}, 216},
    {ELanguage_Italian, {198, 197, 203, 208}, 217},
}};

// The heading images of a language 1 to 5; nullopt (leave the holders as they
// are) for any other number, 0 included.
constexpr std::optional<HeadingImages> HeadingImagesFor(int language) {
  for (const auto& entry : kLanguageResources)
    if (entry.language == language) return entry.headings;
  return std::nullopt;
}

// The licence document of a language; 133 (English) for any other number.
constexpr int LicenceResourceFor(int language) {
  for (const auto& entry : kLanguageResources)
    if (entry.language == language) return entry.licence_rtf;
  return kEnglishLicenceRtf;
}

// The controls whose texts Apply_Language sets with Set_Text, in this order.
inline constexpr std::array<int, 24> kLocalisedControls = {
    IDC_ACCEPT_TEXT,
    IDC_FOLDER_CAPTION,
    IDC_FOLDER_HINT,
    IDC_SPACE_REQUIRED_CAPTION,
    IDC_SPACE_AVAILABLE_CAPTION,
    IDC_HELP_BUTTON,
    IDC_CANCEL_BUTTON,
    IDC_NEXT,
    IDC_BACK,
    IDC_BROWSE,
    IDC_PRIVACY_NOTE,
    IDC_CONTACT_HEADING,
    IDC_DOWNLOAD_LABEL,
    IDC_INSTALL_LABEL,
    IDC_ALREADY_INSTALLED,
    IDC_ALREADY_INSTALLED_HINT,
    IDC_CONTACT_INVITATION,
    IDC_NAME_CAPTION,
    IDC_EMAIL_CAPTION,
    IDC_UPGRADE_NOTICE,
    IDC_OPTION_SHORTCUT_TEXT,
    IDC_OPTION_TRAY_TEXT,
    IDC_OPTION_MONITORING_TEXT,
    IDC_OPTION_UPDATES_TEXT,
};

static_assert(LanguageForButton(IDC_LANG_GERMAN) == ELanguage_German);
static_assert(LanguageForButton(IDC_LANGUAGE) == std::nullopt);
static_assert(!HeadingImagesFor(ELanguage_None) && LicenceResourceFor(ELanguage_None) == kEnglishLicenceRtf);

}  // namespace zantu
