/*
 * Answers what a screen reader should hear for a wizard control by joining a fixed table row with
 * a snapshot of the control's present state. A caller finds the row by control id, fills a
 * ControlFacts for it, then passes both to DescribeControl, which works out name, state and value
 * separately. The row decides where each part comes from, so a new control normally needs just a
 * new row. No window is queried here; everything live arrives in the facts.
 */
#include "wizard/accessible_controls.h"

#include "controls/progress_layout.h"
#include "res/resource.h"
#include "wizard/language_choice.h"

namespace zantu {

namespace {

using N = NameSource;
using V = ValueSource;

constexpr AccessibleControl PushButton(int id) { return {id, msaa::kRolePushButton, N::kCaption}; }
constexpr AccessibleControl Flag(int id) { return {id, msaa::kRolePushButton, N::kPictureWords}; }
// The second label slot stays 0, so the name comes from the one label whether that label is shown
// or hidden.
constexpr AccessibleControl CheckButton(int id, int label) {
  return {id, msaa::kRoleCheckButton, N::kLabel, {label, 0}};
}
// kCloseBox is a filler here: the initialiser is positional and has to pass own_name to reach
// value. NameOf reads own_name for kOwnName rows only.
constexpr AccessibleControl Field(int id, int label) {
  return {id, msaa::kRoleText, N::kLabel, {label, 0}, AccessibleName::kCloseBox, V::kText};
}
constexpr AccessibleControl Text(int id) { return {id, msaa::kRoleStaticText, N::kCaption}; }

// Row order carries no meaning, since lookup goes by id. An id may still serve twice:
// IDC_ACCEPT_TEXT has a row as a static text and is also the label that names IDC_ACCEPT.
constexpr AccessibleControl kControls[] = {
    PushButton(IDC_NEXT),
    PushButton(IDC_BACK),
    PushButton(IDC_CANCEL_BUTTON),
    PushButton(IDC_BROWSE),
    PushButton(IDC_HELP_BUTTON),
    {IDC_CLOSE_BOX, msaa::kRolePushButton, N::kOwnName, {0, 0}, AccessibleName::kCloseBox},
    Flag(IDC_LANG_ENGLISH),
    Flag(IDC_LANG_GERMAN),
    Flag(IDC_LANG_SPANISH),
    Flag(IDC_LANG_FRENCH),
    Flag(IDC_LANG_ITALIAN),
    CheckButton(IDC_ACCEPT, IDC_ACCEPT_TEXT),
    CheckButton(IDC_OPTION_SHORTCUT, IDC_OPTION_SHORTCUT_TEXT),
    CheckButton(IDC_OPTION_TRAY, IDC_OPTION_TRAY_TEXT),
    CheckButton(IDC_OPTION_MONITORING, IDC_OPTION_MONITORING_TEXT),
    CheckButton(IDC_OPTION_UPDATES, IDC_OPTION_UPDATES_TEXT),
    Field(IDC_FOLDER, IDC_FOLDER_CAPTION),
    Field(IDC_NAME, IDC_NAME_CAPTION),
    Field(IDC_LAST_NAME, IDC_LAST_NAME_CAPTION),
    Field(IDC_EMAIL, IDC_EMAIL_CAPTION),
    {IDC_LICENCE, msaa::kRoleText, N::kOwnName, {0, 0}, AccessibleName::kLicence, V::kText, true},
    // Named by the status line above it: the download's on page 2, the
    // installation's on page 4.
    {IDC_PROGRESS,
     msaa::kRoleProgressBar,
     N::kLabel,
     {IDC_DOWNLOAD_LABEL, IDC_INSTALL_LABEL},
     AccessibleName::kCloseBox,
     V::kPercent,
     true},
    // The banners are pictures that come and go: not read as the template's
    // "Banner".
    {IDC_BANNER, msaa::kRoleGraphic, N::kNone, {0, 0}, AccessibleName::kCloseBox, V::kNone, true},
    Text(IDC_ALREADY_INSTALLED),
    Text(IDC_ALREADY_INSTALLED_HINT),
    Text(IDC_SPACE_AVAILABLE_CAPTION),
    Text(IDC_SPACE_AVAILABLE),
    Text(IDC_SPACE_REQUIRED_CAPTION),
    Text(IDC_SPACE_REQUIRED),
    Text(IDC_DOWNLOAD_LABEL),
    Text(IDC_ACCEPT_TEXT),
    Text(IDC_FOLDER_CAPTION),
    Text(IDC_FOLDER_HINT),
    Text(IDC_INSTALL_LABEL),
    Text(IDC_NAME_CAPTION),
    Text(IDC_LAST_NAME_CAPTION),
    Text(IDC_EMAIL_CAPTION),
    Text(IDC_COUNTRY_CAPTION),
    Text(IDC_CONTACT_HEADING),
    Text(IDC_PRIVACY_NOTE),
    Text(IDC_CONTACT_INVITATION),
    Text(IDC_UPGRADE_NOTICE),
    Text(IDC_OPTION_SHORTCUT_TEXT),
    Text(IDC_OPTION_TRAY_TEXT),
    Text(IDC_OPTION_MONITORING_TEXT),
    Text(IDC_OPTION_UPDATES_TEXT),
};

// Compares each pair of rows once. FindAccessibleControl stops at the first match, so a second row
// with the same id could never be reached; the assert below turns that into a build error.
constexpr bool EveryControlOnce() {
  for (std::size_t i = 0; i < std::size(kControls); ++i)
    for (std::size_t j = i + 1; j < std::size(kControls); ++j)
      if (kControls[i].id == kControls[j].id) return false;
  return true;
}
static_assert(EveryControlOnce());

// The roles StateOf reports as read-only and never as focusable. The progress bar belongs here
// because the user reads it but cannot act on it.
constexpr bool IsStatic(std::int32_t role) {
  return role == msaa::kRoleStaticText || role == msaa::kRoleGraphic || role == msaa::kRoleProgressBar;
}

std::u16string NameOf(const AccessibleControl& control, const ControlFacts& facts, std::int32_t language) {
  switch (control.name) {
    case N::kCaption:
      return facts.own_text;
    case N::kLabel:
      // The labels are tried in row order. With the download label hidden and the installation
      // label shown, slot 0 is passed over and the progress bar takes the text of slot 1.
      for (std::size_t i = 0; i < control.labels.size(); ++i)
        if (control.labels[i] != 0 && facts.labels[i].shown) return facts.labels[i].text;
      // No label is shown, for instance while the control's page is hidden: the first label's text
      // still serves as the name.
      return facts.labels[0].text;
    case N::kOwnName:
      return std::u16string(AccessibleNameText(control.own_name, language));
    case N::kPictureWords:
      if (const LanguageButton* button = FindLanguageButton(control.id)) return std::u16string(button->picture_words);
      return {};
    case N::kNone:
      return {};
  }
  return {};
}

// Each bit is decided on its own and they add up: an enabled, shown, focused and ticked check
// button gives focused, focusable and checked together, while a disabled static text gives
// unavailable and read-only.
std::uint32_t StateOf(const AccessibleControl& control, const ControlFacts& facts) {
  std::uint32_t state = 0;
  if (!facts.enabled) state |= msaa::kStateUnavailable;
  if (!facts.shown) state |= msaa::kStateInvisible;
  if (facts.focused) state |= msaa::kStateFocused;
  if (!IsStatic(control.role) && facts.enabled && facts.shown) state |= msaa::kStateFocusable;
  if (control.role == msaa::kRoleCheckButton && facts.checked) state |= msaa::kStateChecked;
  // Any one of three sources is enough: the role, the row's own flag (the licence box), or the
  // edit style found on the window.
  if (IsStatic(control.role) || control.always_read_only || facts.read_only_style) state |= msaa::kStateReadOnly;
  return state;
}

}  // namespace

const AccessibleControl* FindAccessibleControl(int id) {
  // The pointer returned leads into the constexpr table, so it stays valid for the whole run and
  // must not be freed.
  for (const AccessibleControl& control : kControls)
    if (control.id == id) return &control;
  return nullptr;
}

std::optional<std::u16string> ProgressValueText(const ProgressFacts& progress) {
  // This also keeps the division below from a zero divisor when both ends are equal.
  if (progress.minimum >= progress.maximum) return std::nullopt;
  // Converting to double before subtracting avoids 32-bit overflow with widely spaced ends.
  // Position 30 in a range of 0 to 120 gives 0.25. A position outside the range is not clamped
  // here.
  const double fraction = (static_cast<double>(progress.position) - progress.minimum) /
                          (static_cast<double>(progress.maximum) - progress.minimum);
  return ProgressText(u"", true, fraction);
}

AccessibleAnswer DescribeControl(const AccessibleControl& control, const ControlFacts& facts, std::int32_t language) {
  AccessibleAnswer answer;
  answer.name = NameOf(control, facts, language);
  answer.role = control.role;
  answer.state = StateOf(control, facts);
  switch (control.value) {
    case V::kText:
      answer.value = facts.own_text;
      break;
    case V::kPercent:
      answer.value = ProgressValueText(facts.progress);
      break;
    case V::kNone:
      break;
  }
  return answer;
}

}  // namespace zantu
