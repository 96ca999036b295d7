#pragma once
// What a screen reader is told about each control of the wizard, as data: its
// role, and where its name comes from. The template's order cannot name them
// (a field would take the name of the window before it, and each label
// follows its field), the pictures carry the words of the language buttons
// and the close box, and the standard objects of some systems give every
// button and static the role "client". DescribeControl turns the table and
// what the control shows now into the answer.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/accessible_answer.h"
#include "wizard/accessible_names.h"

namespace zantu {

enum class NameSource : std::uint8_t {
  kCaption,       // the control's own window text
  kLabel,         // the text of the label beside it: the first of its labels that is shown
  kOwnName,       // the installer's own name for it (AccessibleName)
  kPictureWords,  // a language button: the words its picture shows
  kNone,          // decorative: no name
};

enum class ValueSource : std::uint8_t {
  kNone,
  kText,     // its window text
  kPercent,  // a progress bar: the percentage it shows
};

struct AccessibleControl {
  int id;
  std::int32_t role;  // msaa::kRole...
  NameSource name;
  std::array<int, 2> labels = {0, 0};                   // kLabel: the labels, 0 for none
  AccessibleName own_name = AccessibleName::kCloseBox;  // kOwnName
  ValueSource value = ValueSource::kNone;
  bool always_read_only = false;  // besides a read-only edit style
};

// The row of the table, one row per control a user acts on or reads; null
// for any other control.
const AccessibleControl* FindAccessibleControl(int id);

struct LabelFacts {
  std::u16string text;
  bool shown = false;
};

struct ProgressFacts {
  std::int32_t position = 0;
  std::int32_t minimum = 0;
  std::int32_t maximum = 100;
};

// What the control shows now, read from its window.
struct ControlFacts {
  std::u16string own_text;
  std::array<LabelFacts, 2> labels;  // in the order of the row's labels
  bool enabled = true;
  bool shown = true;
  bool focused = false;
  bool checked = false;
  bool read_only_style = false;  // an edit with the read-only style
  ProgressFacts progress;
};

// The answer for a control of the table, in the wizard's language.
AccessibleAnswer DescribeControl(const AccessibleControl& control, const ControlFacts& facts, std::int32_t language);

// The percentage the progress bar shows, "NN%"; nullopt for an empty or
// inverted range, which shows nothing.
std::optional<std::u16string> ProgressValueText(const ProgressFacts& progress);

}  // namespace zantu
