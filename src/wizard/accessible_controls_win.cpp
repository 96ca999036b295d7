/*
 * Takes the snapshot of a live control that DescribeControl needs. The window's control id selects
 * the table row first, because the row's role and labels decide which extra queries are made. All
 * values are read afresh on each request, so nothing here has to be kept in step with the dialog.
 */
#include "wizard/accessible_controls_win.h"

#include <commctrl.h>

#include "platform/win/wide_win.h"
#include "wizard/accessible_controls.h"

namespace zantu {

namespace {

ControlFacts ReadFacts(const AccessibleControl& control, HWND window) {
  ControlFacts facts;
  facts.own_text = WindowText(window);
  const HWND dialog = GetParent(window);
  // The index is kept the same in both arrays, since NameOf pairs row label i with fact i. An
  // unused slot keeps its default, not shown.
  for (std::size_t i = 0; i < control.labels.size(); ++i) {
    if (control.labels[i] == 0) continue;
    const HWND label = GetDlgItem(dialog, control.labels[i]);
    facts.labels[i] = {WindowText(label), IsWindowVisible(label) != FALSE};
  }
  facts.enabled = IsWindowEnabled(window) != FALSE;
  // IsWindowVisible also takes the parents into account, so a control in a hidden dialog counts as
  // not shown.
  facts.shown = IsWindowVisible(window) != FALSE;
  facts.focused = GetFocus() == window;
  // Sent to check buttons only, as the message has meaning just for button windows. An
  // indeterminate state would count as unchecked.
  if (control.role == msaa::kRoleCheckButton) facts.checked = SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
  if (control.role == msaa::kRoleText)
    facts.read_only_style = (GetWindowLongPtrW(window, GWL_STYLE) & ES_READONLY) != 0;
  if (control.role == msaa::kRoleProgressBar) {
    PBRANGE range{};
    SendMessageW(window, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    facts.progress = {static_cast<std::int32_t>(SendMessageW(window, PBM_GETPOS, 0, 0)), range.iLow, range.iHigh};
  }
  return facts;
}

}  // namespace

std::optional<AccessibleAnswer> DescribeWizardControl(HWND window, std::int32_t language) {
  const AccessibleControl* control = FindAccessibleControl(GetDlgCtrlID(window));
  if (!control) return std::nullopt;
  return DescribeControl(*control, ReadFacts(*control, window), language);
}

}  // namespace zantu
