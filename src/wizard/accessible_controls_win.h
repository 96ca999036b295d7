#pragma once
// The wizard's controls as a screen reader reads them: what each control of
// the table (accessible_controls.h) shows now, read from its window and
// described in the wizard's language.
#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/accessible_answer.h"

namespace zantu {

// nullopt for a window that is not a control of the table.
std::optional<AccessibleAnswer> DescribeWizardControl(HWND control, std::int32_t language);

}  // namespace zantu
