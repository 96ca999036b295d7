/*
 * Ties each control group to a fixed list of control ids that can be walked without allocating or
 * copying. ControlsOf uses the enumerator's value as an index into the member table, so the enum,
 * the table and the count have to change together. The asserts at the end check part of that
 * agreement during compilation.
 */
#pragma once
// The groups of template controls that the page routines show and hide
// together. A page is nothing but a choice of these groups.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "res/resource.h"

namespace zantu {

// The values run from 0 without gaps and serve as indexes. A new enumerator needs its row at the
// same position in kControlGroupMembers.
enum class ControlGroup : std::uint8_t {
  kLanguageButtons,
  kNavigationButtons,
  kProgress,
  kDownloadLabel,
  kInstallationLabel,
  kBanners,
  kLicence,
  kFolder,
  kSpace,
  kAlreadyInstalled,
  kContact,
  kOptions,
};
// The size of the member table. Too many rows fail to compile, but missing ones would be filled
// with empty spans, and a group with an empty span shows and hides nothing.
inline constexpr std::size_t kControlGroupCount = 12;

namespace control_group_ids {
// Being inline, each array is a single object across all files that include this header, and the
// spans in the table point into it.
inline constexpr int kLanguageButtons[] = {IDC_LANG_ENGLISH, IDC_LANG_GERMAN, IDC_LANG_SPANISH, IDC_LANG_FRENCH,
                                           IDC_LANG_ITALIAN};
inline constexpr int kNavigationButtons[] = {IDC_NEXT, IDC_BACK, IDC_CANCEL_BUTTON};
// A group of one is still an array, so that it converts to a span like the larger groups.
inline constexpr int kProgress[] = {IDC_PROGRESS};
inline constexpr int kDownloadLabel[] = {IDC_DOWNLOAD_LABEL};
inline constexpr int kInstallationLabel[] = {IDC_INSTALL_LABEL};
inline constexpr int kBanners[] = {IDC_BANNER};
inline constexpr int kLicence[] = {IDC_LICENCE, IDC_ACCEPT, IDC_ACCEPT_TEXT};
inline constexpr int kFolder[] = {IDC_FOLDER, IDC_BROWSE, IDC_FOLDER_CAPTION, IDC_FOLDER_HINT};
inline constexpr int kSpace[] = {IDC_SPACE_AVAILABLE_CAPTION, IDC_SPACE_AVAILABLE, IDC_SPACE_REQUIRED_CAPTION,
                                 IDC_SPACE_REQUIRED};
inline constexpr int kAlreadyInstalled[] = {IDC_ALREADY_INSTALLED, IDC_ALREADY_INSTALLED_HINT};
// The last name field, its caption and the country caption are in no group, so a choice of groups
// does not touch them.
inline constexpr int kContact[] = {
    IDC_NAME,         IDC_NAME_CAPTION,       IDC_EMAIL,         IDC_EMAIL_CAPTION, IDC_CONTACT_HEADING,
    IDC_PRIVACY_NOTE, IDC_CONTACT_INVITATION, IDC_UPGRADE_NOTICE};
inline constexpr int kOptions[] = {IDC_OPTION_SHORTCUT,        IDC_OPTION_TRAY,          IDC_OPTION_MONITORING,
                                   IDC_OPTION_UPDATES,         IDC_OPTION_SHORTCUT_TEXT, IDC_OPTION_TRAY_TEXT,
                                   IDC_OPTION_MONITORING_TEXT, IDC_OPTION_UPDATES_TEXT};
}  // namespace control_group_ids

// Indexed by ControlGroup.
inline constexpr std::array<std::span<const int>, kControlGroupCount> kControlGroupMembers = {
    control_group_ids::kLanguageButtons,
    control_group_ids::kNavigationButtons,
    control_group_ids::kProgress,
    control_group_ids::kDownloadLabel,
    control_group_ids::kInstallationLabel,
    control_group_ids::kBanners,
    control_group_ids::kLicence,
    control_group_ids::kFolder,
    control_group_ids::kSpace,
    control_group_ids::kAlreadyInstalled,
    control_group_ids::kContact,
    control_group_ids::kOptions,
};

// The template controls of one group.
constexpr std::span<const int> ControlsOf(ControlGroup group) {
  // The index is not range-checked: group must be one of the declared enumerators.
  return kControlGroupMembers[static_cast<std::size_t>(group)];
}

static_assert(ControlsOf(ControlGroup::kLanguageButtons).size() == 5);
static_assert(ControlsOf(ControlGroup::kContact).size() == 8);
// If a row were left out of the table, kOptions at index 11 would land on an empty span and this
// size check would fail.
static_assert(ControlsOf(ControlGroup::kOptions).size() == 8);
static_assert(ControlsOf(ControlGroup::kOptions).back() == IDC_OPTION_UPDATES_TEXT);
// Holds while kOptions is the last enumerator: 11 + 1 is 12. One added after it breaks the build
// until the count is raised.
static_assert(static_cast<std::size_t>(ControlGroup::kOptions) + 1 == kControlGroupCount);

}  // namespace zantu
