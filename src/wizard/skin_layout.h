#pragma once
// The wizard dialog's look as data: the images it holds, what its background
// shows on each page, and the settings its skinned labels and buttons get
// once at initialisation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "controls/geometry.h"
#include "res/resource.h"

namespace zantu {

// The dialog's own image holders.
enum class DialogImage : std::uint8_t {
  kBackground,
  kTitleStrip,
  kContentPanel,
  kHeadingDownload,      // A: download page
  kHeadingInstallation,  // B: installation and option pages
  kHeadingFolder,        // C: licence and folder page
  kHeadingContact,       // D: contact page
  kContactPicture,
};
inline constexpr std::size_t kDialogImageCount = 8;

struct DialogImageSpec {
  DialogImage image;
  int png_id;  // loaded at initialisation; the headings are the English set
  int width;
  int height;
};

inline constexpr std::array<DialogImageSpec, kDialogImageCount> kDialogImages = {{
    {DialogImage::kBackground, 132, 798, 525},
    {DialogImage::kTitleStrip, 175, 695, 60},
    {DialogImage::kContentPanel, 176, 695, 210},
    {DialogImage::kHeadingDownload, 177, 336, 42},
    {DialogImage::kHeadingInstallation, 178, 336, 42},
    {DialogImage::kHeadingFolder, 179, 336, 42},
    {DialogImage::kHeadingContact, 205, 336, 42},
    {DialogImage::kContactPicture, 190, 113, 80},
}};

// One image drawn at its own size with its top-left corner at (x, y).
struct ImagePlacement {
  DialogImage image;
  int x;
  int y;
};

// A solid line one pixel wide from (from_x, y) to (to_x, y).
struct HorizontalLine {
  int from_x;
  int to_x;
  int y;
};
inline constexpr Colour kPanelLineColour = Rgb(249, 249, 249);

inline constexpr std::size_t kMaxBackgroundImages = 5;
inline constexpr std::size_t kMaxBackgroundLines = 2;

struct BackgroundLayout {
  std::array<ImagePlacement, kMaxBackgroundImages> image_slots{};
  std::size_t image_count = 0;
  std::array<HorizontalLine, kMaxBackgroundLines> line_slots{};
  std::size_t line_count = 0;

  constexpr std::span<const ImagePlacement> Images() const { return {image_slots.data(), image_count}; }
  constexpr std::span<const HorizontalLine> Lines() const { return {line_slots.data(), line_count}; }
};

// What the background shows for the stored page number, in drawing order: the
// background on every page; the title strip and the content panel on every
// page but the language page; then the page's heading, picture and lines
// (pages 7, 8 and 9 have none).
BackgroundLayout BackgroundFor(int page);

// One skinned label's settings. A label is first made transparent with the
// face "Arial" (character set 0); then either the preset is applied
// (ApplyLabelStyle) and, when given, its point size replaced, or the point
// size, the weight (unless kept) and the colour are set one by one.
struct LabelSetting {
  int id;
  int preset;  // 0: no preset
  int points;
  std::optional<bool> bold;  // nullopt keeps the weight the label was attached with
  Colour colour;
  std::optional<int> points_after_preset;
};

inline constexpr int kContactLabelPreset = 2;
inline constexpr char16_t kLabelFace[] = u"Arial";

inline constexpr Colour kHeadlineBlue = Rgb(61, 107, 150);
inline constexpr Colour kTextGrey = Rgb(77, 82, 83);
inline constexpr Colour kProgressBlue = Rgb(30, 78, 123);
inline constexpr Colour kCaptionBlue = Rgb(17, 58, 114);
inline constexpr Colour kContactGrey = Rgb(100, 100, 100);

inline constexpr std::array<LabelSetting, 22> kLabelSettings = {{
    {IDC_ALREADY_INSTALLED, 0, 10, true, kHeadlineBlue, std::nullopt},
    {IDC_ALREADY_INSTALLED_HINT, 0, 10, std::nullopt, kTextGrey, std::nullopt},
    {IDC_DOWNLOAD_LABEL, 0, 9, false, kProgressBlue, std::nullopt},
    {IDC_INSTALL_LABEL, 0, 9, false, kProgressBlue, std::nullopt},
    {IDC_FOLDER_CAPTION, 0, 8, true, kCaptionBlue, std::nullopt},
    {IDC_SPACE_AVAILABLE_CAPTION, 0, 8, true, kCaptionBlue, std::nullopt},
    {IDC_SPACE_AVAILABLE, 0, 8, true, kCaptionBlue, std::nullopt},
    {IDC_SPACE_REQUIRED_CAPTION, 0, 8, true, kCaptionBlue, std::nullopt},
    {IDC_SPACE_REQUIRED, 0, 8, true, kCaptionBlue, std::nullopt},
    {IDC_LAST_NAME_CAPTION, 0, 8, true, kCaptionBlue, std::nullopt},
    {IDC_COUNTRY_CAPTION, 0, 8, true, kCaptionBlue, std::nullopt},
    {IDC_FOLDER_HINT, 0, 8, std::nullopt, kTextGrey, std::nullopt},
    {IDC_PRIVACY_NOTE, 0, 8, std::nullopt, kTextGrey, std::nullopt},
    {IDC_NAME_CAPTION, kContactLabelPreset, 8, false, kContactGrey, std::nullopt},
    {IDC_EMAIL_CAPTION, kContactLabelPreset, 8, false, kContactGrey, std::nullopt},
    {IDC_CONTACT_HEADING, 0, 8, true, kContactGrey, std::nullopt},
    {IDC_CONTACT_INVITATION, 0, 9, true, kProgressBlue, std::nullopt},
    {IDC_UPGRADE_NOTICE, kContactLabelPreset, 10, false, kContactGrey, 10},
    {IDC_OPTION_SHORTCUT_TEXT, 0, 10, std::nullopt, kTextGrey, std::nullopt},
    {IDC_OPTION_TRAY_TEXT, 0, 10, std::nullopt, kTextGrey, std::nullopt},
    {IDC_OPTION_MONITORING_TEXT, 0, 10, std::nullopt, kTextGrey, std::nullopt},
    {IDC_OPTION_UPDATES_TEXT, 0, 10, std::nullopt, kTextGrey, std::nullopt},
}};

// The row of a label; nullptr for a control that is not a skinned label.
constexpr const LabelSetting* FindLabelSetting(int id) {
  for (const auto& setting : kLabelSettings)
    if (setting.id == id) return &setting;
  return nullptr;
}

// How a skinned button's caption is set up after its images.
enum class ButtonText : std::uint8_t {
  kNone,
  kNavigation,  // weight 700, light text, grey when disabled, text 2 px lower
  kBrowse,      // height 14, black text, 2 px lower
  kHelp,        // light grey text 20 px lower, the parent repainted behind it
};

struct ButtonSetting {
  int id;
  int normal;
  int hover;
  int pressed;
  ButtonText text;
};

// The skinned buttons other than the language buttons (language_choice.h)
// and the close box, whose images come last (kCloseBoxSetting).
inline constexpr std::array<ButtonSetting, 5> kButtonSettings = {{
    {IDC_NEXT, 187, 188, 189, ButtonText::kNavigation},
    {IDC_BACK, 187, 188, 189, ButtonText::kNavigation},
    {IDC_CANCEL_BUTTON, 187, 188, 189, ButtonText::kNavigation},
    {IDC_BROWSE, 180, 181, 182, ButtonText::kBrowse},
    {IDC_HELP_BUTTON, 138, 137, 139, ButtonText::kHelp},
}};
inline constexpr ButtonSetting kCloseBoxSetting = {IDC_CLOSE_BOX, 220, 219, 218, ButtonText::kNone};

inline constexpr int kNavigationFontWeight = 700;
inline constexpr Colour kNavigationTextColour = Rgb(240, 240, 240);
inline constexpr Colour kNavigationDisabledTextColour = Rgb(170, 170, 170);
inline constexpr int kBrowseFontHeight = 14;
inline constexpr Colour kBrowseTextColour = Rgb(0, 0, 0);
inline constexpr Colour kHelpTextColour = Rgb(221, 221, 221);
inline constexpr int kButtonTextOffsetY = 2;
inline constexpr int kHelpTextOffsetY = 20;

inline constexpr int kBannerTextTopOffset = 5;

namespace skin_layout_detail {
constexpr bool ImagesInHolderOrder() {
  for (std::size_t i = 0; i < kDialogImages.size(); ++i)
    if (static_cast<std::size_t>(kDialogImages[i].image) != i) return false;
  return true;
}
}  // namespace skin_layout_detail
static_assert(skin_layout_detail::ImagesInHolderOrder());
static_assert(FindLabelSetting(IDC_UPGRADE_NOTICE)->points_after_preset == 10);
static_assert(FindLabelSetting(IDC_ACCEPT_TEXT) == nullptr, "1035 is a plain static");

}  // namespace zantu
