/*
 * Checks the name, role, state and value that the wizard reports to assistive tools for its
 * controls, without opening a window. A test fills a ControlFacts with what a window would show,
 * and Describe finds the control's table entry by its resource id and passes both to
 * DescribeControl. Two checks leave out Describe: the label test reads the table entries
 * themselves, and the percentages are also tested through ProgressValueText.
 */
#include "wizard/accessible_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "lang/lang_types.h"
#include "res/resource.h"

namespace zantu {
namespace {

using namespace msaa;

// Sets the text only; the other facts keep the defaults of ControlFacts.
ControlFacts Shown(std::u16string own_text = u"") {
  ControlFacts facts;
  facts.own_text = std::move(own_text);
  return facts;
}

AccessibleAnswer Describe(int id, const ControlFacts& facts, std::int32_t language = ELanguage_English) {
  const AccessibleControl* control = FindAccessibleControl(id);
  EXPECT_NE(control, nullptr) << id;
  // An unknown id is recorded as a failure and gives an empty answer, so the null entry is not
  // dereferenced and the caller can go on comparing.
  return control ? DescribeControl(*control, facts, language) : AccessibleAnswer{};
}

// The names that do not come from the control's own text.
TEST(WizardAccessibleControls, NamesFromLabelsPicturesAndTheOwnTable) {
  struct Case {
    int id;
    std::int32_t language;
    std::u16string name;
    std::int32_t role;
  };
  // The path and the label differ on purpose: a folder field named by its path would show that the
  // name came from the wrong source.
  ControlFacts labelled = Shown(u"C:\\Program Files\\ZANTU");
  labelled.labels[0] = {u"Destination folder:", true};
  // A language button speaks its own language whatever the current one is, so Italian stays
  // "Continua in italiano" under French. The close box and the licence follow the current
  // language, and ELanguage_None gives English. IDC_ACCEPT answers "Destination folder:" only
  // because all rows share these facts, which put that text in the first label slot. The banner
  // has no name although its own text is set.
  const Case cases[] = {
      {IDC_LANG_ENGLISH, ELanguage_English, u"Continue in English", kRolePushButton},
      {IDC_LANG_FRENCH, ELanguage_English, u"Continuer en fran\u00E7ais", kRolePushButton},
      {IDC_LANG_ITALIAN, ELanguage_French, u"Continua in italiano", kRolePushButton},
      {IDC_LANG_GERMAN, ELanguage_English, u"Weiter auf Deutsch", kRolePushButton},
      {IDC_LANG_SPANISH, ELanguage_English, u"Continuar en espa\u00F1ol", kRolePushButton},
      {IDC_CLOSE_BOX, ELanguage_English, u"Close", kRolePushButton},
      {IDC_CLOSE_BOX, ELanguage_French, u"Fermer", kRolePushButton},
      {IDC_CLOSE_BOX, ELanguage_German, u"Schlie\u00DFen", kRolePushButton},
      {IDC_CLOSE_BOX, ELanguage_Spanish, u"Cerrar", kRolePushButton},
      {IDC_CLOSE_BOX, ELanguage_Italian, u"Chiudi", kRolePushButton},
      {IDC_CLOSE_BOX, ELanguage_None, u"Close", kRolePushButton},
      {IDC_LICENCE, ELanguage_English, u"License Agreement", kRoleText},
      {IDC_LICENCE, ELanguage_Italian, u"Contratto di licenza", kRoleText},
      {IDC_FOLDER, ELanguage_English, u"Destination folder:", kRoleText},
      {IDC_ACCEPT, ELanguage_English, u"Destination folder:", kRoleCheckButton},
      {IDC_BANNER, ELanguage_English, u"", kRoleGraphic},
  };
  for (const Case& c : cases) {
    const AccessibleAnswer answer = Describe(c.id, labelled, c.language);
    EXPECT_EQ(answer.name, c.name) << c.id << " in " << c.language;
    EXPECT_EQ(answer.role, c.role) << c.id;
  }
}

// Every field and check box is named by its own label, never by the window
// before it in the template.
TEST(WizardAccessibleControls, EachFieldAndBoxHasItsOwnLabel) {
  // Pairs of a control and the static text that must name it.
  const std::pair<int, int> labelled[] = {
      {IDC_ACCEPT, IDC_ACCEPT_TEXT},
      {IDC_OPTION_SHORTCUT, IDC_OPTION_SHORTCUT_TEXT},
      {IDC_OPTION_TRAY, IDC_OPTION_TRAY_TEXT},
      {IDC_OPTION_MONITORING, IDC_OPTION_MONITORING_TEXT},
      {IDC_OPTION_UPDATES, IDC_OPTION_UPDATES_TEXT},
      {IDC_FOLDER, IDC_FOLDER_CAPTION},
      {IDC_NAME, IDC_NAME_CAPTION},
      {IDC_EMAIL, IDC_EMAIL_CAPTION},
  };
  for (const auto& [id, label] : labelled) {
    const AccessibleControl* control = FindAccessibleControl(id);
    // Ends the test on a missing entry, because the next lines dereference it.
    ASSERT_NE(control, nullptr) << id;
    EXPECT_EQ(control->name, NameSource::kLabel) << id;
    // Only the first slot is compared; a control may list more than one label, as the progress bar
    // test shows.
    EXPECT_EQ(control->labels[0], label) << id;
  }
}

// The progress bar is named by the status line that is shown, and its value
// is the percentage it shows.
TEST(WizardAccessibleControls, TheProgressBarTakesTheShownStatusLineAndItsPercentage) {
  ControlFacts facts;
  // Both status lines have text, and only the shown flag tells which one names the bar.
  facts.labels[0] = {u"Downloading", false};
  facts.labels[1] = {u"Installing", true};
  // Position, lower limit and upper limit: 70 in a range of 0 to 140 is 50%.
  facts.progress = {70, 0, 140};
  AccessibleAnswer answer = Describe(IDC_PROGRESS, facts);
  EXPECT_EQ(answer.name, u"Installing");
  EXPECT_EQ(answer.role, kRoleProgressBar);
  EXPECT_EQ(answer.value, u"50%");
  // No focusable bit, unlike the fields and buttons in the state test.
  EXPECT_EQ(answer.state, kStateReadOnly);

  // With the flags swapped the name follows, so neither slot is preferred for its place.
  facts.labels[0].shown = true;
  facts.labels[1].shown = false;
  EXPECT_EQ(Describe(IDC_PROGRESS, facts).name, u"Downloading");

  struct Case {
    ProgressFacts progress;
    std::optional<std::u16string> value;
  };
  // The second value is the lower limit and the third the upper. The last row has its limits
  // reversed, 20 down to 10, and gives no value, just like an empty range.
  const Case cases[] = {
      {{0, 0, 100}, u"0%"},           {{100, 0, 100}, u"100%"},
      {{99, 0, 200}, u"50%"},                                       // 49.5 rounds half up, as the bar shows it
      {{524288, 0, 2097152}, u"25%"}, {{5, 10, 10}, std::nullopt},  // an empty range shows nothing
      {{5, 20, 10}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgressValueText(c.progress), c.value) << c.progress.position;
}

TEST(WizardAccessibleControls, StatesFollowTheWindow) {
  struct Case {
    const char* what;
    int id;
    bool enabled;
    bool shown;
    bool focused;
    bool checked;
    bool read_only_style;
    std::uint32_t state;
  };
  // A disabled or hidden control loses the focusable bit. The checked fact counts for check boxes
  // alone: IDC_NEXT ignores it. Read-only has two sources: the folder field takes it from the
  // window style, while the licence, the label and the banner report it with the style off.
  const Case cases[] = {
      {"a button", IDC_NEXT, true, true, false, false, false, kStateFocusable},
      {"the focused button", IDC_NEXT, true, true, true, false, false, kStateFocusable | kStateFocused},
      {"a disabled flag", IDC_LANG_GERMAN, false, true, false, false, false, kStateUnavailable},
      {"a hidden button", IDC_BACK, true, false, false, false, false, kStateInvisible},
      {"a checked box", IDC_ACCEPT, true, true, false, true, false, kStateFocusable | kStateChecked},
      {"an unchecked box", IDC_OPTION_TRAY, true, true, false, false, false, kStateFocusable},
      {"a push button is never checked", IDC_NEXT, true, true, false, true, false, kStateFocusable},
      {"the read-only folder", IDC_FOLDER, true, true, false, false, true, kStateFocusable | kStateReadOnly},
      {"the name field", IDC_NAME, true, true, true, false, false, kStateFocusable | kStateFocused},
      {"the licence", IDC_LICENCE, true, true, false, false, false, kStateFocusable | kStateReadOnly},
      {"a label", IDC_FOLDER_HINT, true, true, false, false, false, kStateReadOnly},
      {"the banners", IDC_BANNER, true, true, false, false, false, kStateReadOnly},
  };
  for (const Case& c : cases) {
    // The text is the same in every row, so a difference in state comes from the control or from
    // the flags.
    ControlFacts facts = Shown(u"text");
    facts.enabled = c.enabled;
    facts.shown = c.shown;
    facts.focused = c.focused;
    facts.checked = c.checked;
    facts.read_only_style = c.read_only_style;
    EXPECT_EQ(Describe(c.id, facts).state, c.state) << c.what;
  }
}

TEST(WizardAccessibleControls, ValuesOnlyForFieldsAndTheProgressBar) {
  // One text for all the controls below, so the control alone decides whether it is reported as a
  // value, as a name or not as a value at all.
  ControlFacts facts = Shown(u"Jane");
  // For an edit field the own text is its content, so it becomes the value; the name comes from
  // the label.
  EXPECT_EQ(Describe(IDC_NAME, facts).value, u"Jane");
  EXPECT_EQ(Describe(IDC_NEXT, facts).value, std::nullopt);
  EXPECT_EQ(Describe(IDC_NEXT, facts).name, u"Jane");  // a caption names its button
  EXPECT_EQ(Describe(IDC_OPTION_TRAY_TEXT, facts).value, std::nullopt);
  EXPECT_EQ(FindAccessibleControl(IDC_LANGUAGE), nullptr);  // never shown
}

}  // namespace
}  // namespace zantu
