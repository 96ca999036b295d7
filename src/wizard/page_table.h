#pragma once
// What each page routine of the wizard does, as data: which control groups it
// shows or hides, whether Next and Back are enabled, where it places the three
// navigation buttons, and the ordered list of further actions the dialog
// carries out. The dialog executes a page by walking its action list; the
// table's own changes happen at the kApplyTable step.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "wizard/control_groups.h"

namespace zantu {

enum class Visibility : std::uint8_t { kUnchanged, kShow, kHide };

// Left and top of a button in the dialog's client coordinates, pixels.
struct ButtonPoint {
  int left;
  int top;
};
constexpr bool operator==(ButtonPoint a, ButtonPoint b) { return a.left == b.left && a.top == b.top; }

// The dialog's three button slots.
inline constexpr ButtonPoint kButtonSlot1 = {470, 437};
inline constexpr ButtonPoint kButtonSlot2 = {565, 437};
inline constexpr ButtonPoint kButtonSlot3 = {660, 437};

// Buttons are moved without resizing them or changing their stacking order.
struct ButtonPlacement {
  ButtonPoint cancel;
  ButtonPoint back;
  ButtonPoint next;
};

enum class PageAction : std::uint8_t {
  kApplyTable,             // the visibility, enabled state and placement of the page's row
  kPushData,               // dialog data to the controls
  kRedraw,                 // invalidate with erasing, then update at once
  kAddDownloadBanners,     // append kDownloadBanners to those the board holds
  kInvalidate,             // whole client area, with erasing
  kStartDownloadWorker,    //
  kRefreshDiskSpace,       // UpdateDiskSpace
  kResetInstallBanners,    // empty the board, then add kInstallBanners
  kSaveInstallFolder,      // folder edit's text as "installfolder"
  kProgressToZero,         // progress position 0
  kStartInstallWorker,     //
  kSetFinishSkipCaptions,  // Next gets Get_Text(ELI_Finish), Cancel Get_Text(ELI_Skip)
  kFocusEmail,             // focus to the e-mail edit
};

inline constexpr std::size_t kMaxPageActions = 6;

struct PageSpec {
  int page;
  std::array<Visibility, kControlGroupCount> visibility;  // indexed by ControlGroup
  bool next_enabled;
  bool back_enabled;
  std::optional<ButtonPlacement> placement;  // nullopt: the buttons stay where they are
  std::array<PageAction, kMaxPageActions> action_slots;
  std::size_t action_count;

  constexpr Visibility VisibilityOf(ControlGroup group) const { return visibility[static_cast<std::size_t>(group)]; }
  constexpr std::span<const PageAction> Actions() const { return {action_slots.data(), action_count}; }
};

namespace page_table_detail {
constexpr Visibility S = Visibility::kShow;
constexpr Visibility H = Visibility::kHide;
constexpr Visibility U = Visibility::kUnchanged;
using A = PageAction;
// The usual placement: Cancel, Back and Next on slots 1, 2 and 3.
constexpr ButtonPlacement kInRow = {kButtonSlot1, kButtonSlot2, kButtonSlot3};
// The contact page moves Cancel ("Skip") onto Back's slot.
constexpr ButtonPlacement kContactRow = {kButtonSlot2, kButtonSlot2, kButtonSlot3};
}  // namespace page_table_detail

namespace page_table_detail {
constexpr PageSpec Row(int page, std::array<Visibility, kControlGroupCount> visibility, bool next_enabled,
                       bool back_enabled, std::optional<ButtonPlacement> placement,
                       std::initializer_list<PageAction> actions) {
  PageSpec spec{page, visibility, next_enabled, back_enabled, placement, {}, actions.size()};
  std::size_t i = 0;
  for (auto action : actions) spec.action_slots[i++] = action;
  return spec;
}
}  // namespace page_table_detail

// Visibility columns in ControlGroup order: language buttons, navigation,
// progress, download label, installation label, banners, licence, folder,
// space, already installed, contact, options.
inline constexpr std::array<PageSpec, 7> kPageSpecs = [] {
  using namespace page_table_detail;
  // clang-format off
  return std::array<PageSpec, 7>{
      //     groups in the order above                          Next   Back   buttons
      Row(1, {S,  H,  H,  H,  H,  H,  H,  H,  H,  H,  H,  H}, true,  false, std::nullopt,
          {A::kApplyTable, A::kPushData, A::kRedraw}),
      Row(2, {H,  S,  S,  S,  H,  S,  H,  H,  H,  H,  H,  U}, false, false, kInRow,
          {A::kAddDownloadBanners, A::kApplyTable, A::kInvalidate, A::kStartDownloadWorker}),
      Row(3, {H,  U,  H,  H,  H,  H,  S,  S,  S,  H,  H,  U}, true,  true,  kInRow,
          {A::kApplyTable, A::kRefreshDiskSpace, A::kInvalidate}),
      Row(4, {H,  U,  S,  H,  S,  S,  H,  H,  H,  H,  H,  U}, false, false, kInRow,
          {A::kResetInstallBanners, A::kApplyTable, A::kSaveInstallFolder, A::kInvalidate, A::kProgressToZero,
           A::kStartInstallWorker}),
      Row(5, {U,  U,  H,  H,  H,  H,  H,  H,  H,  H,  H,  S}, true,  false, std::nullopt,
          {A::kApplyTable, A::kInvalidate}),
      Row(6, {H,  U,  H,  H,  H,  H,  H,  H,  H,  H,  S,  H}, true,  false, kContactRow,
          {A::kApplyTable, A::kSetFinishSkipCaptions, A::kFocusEmail, A::kInvalidate}),
      Row(8, {H,  U,  H,  H,  H,  H,  H,  H,  H,  S,  H,  H}, true,  false, kInRow,
          {A::kApplyTable}),
  };
  // clang-format on
}();

// The row of a page routine (1 to 6 or 8); nullptr for any other number.
constexpr const PageSpec* FindPageSpec(int page) {
  for (const auto& spec : kPageSpecs)
    if (spec.page == page) return &spec;
  return nullptr;
}

namespace page_table_detail {
constexpr bool EveryRowAppliesItsTableOnce() {
  for (const auto& spec : kPageSpecs) {
    int applied = 0;
    for (auto action : spec.Actions()) applied += action == PageAction::kApplyTable ? 1 : 0;
    if (applied != 1 || spec.action_count == 0 || spec.action_count > kMaxPageActions) return false;
  }
  return true;
}
// A worker is always started last, after the page is in place.
constexpr bool WorkersStartLast() {
  for (const auto& spec : kPageSpecs)
    for (std::size_t i = 0; i < spec.action_count; ++i) {
      const auto a = spec.action_slots[i];
      if ((a == PageAction::kStartDownloadWorker || a == PageAction::kStartInstallWorker) && i + 1 != spec.action_count)
        return false;
    }
  return true;
}
}  // namespace page_table_detail

static_assert(page_table_detail::EveryRowAppliesItsTableOnce());
static_assert(page_table_detail::WorkersStartLast());
static_assert(FindPageSpec(7) == nullptr && FindPageSpec(9) == nullptr);
static_assert(FindPageSpec(8)->VisibilityOf(ControlGroup::kAlreadyInstalled) == Visibility::kShow);

}  // namespace zantu
