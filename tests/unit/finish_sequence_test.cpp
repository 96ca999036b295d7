/*
 * Checks which steps the finish and skip routes give, and in what order. The results are copied
 * through begin and end into vectors, so they compare whatever range type the functions return.
 */
#include "finish/finish_sequence.h"

#include <gtest/gtest.h>

#include <vector>

namespace zantu {
namespace {

using S = FinishStep;

// One non-empty field is enough to put the report in front, and a single blank counts as
// non-empty. The other three steps stay the same in both lists.
TEST(FinishSequence, ReportOnlyWithANameOrAnEmail) {
  struct Case {
    const char16_t* name;
    const char16_t* email;
    std::vector<S> steps;
  };
  const std::vector<S> with_report = {S::kSendReport, S::kApplyDesktopShortcut, S::kApplyMonitoring, S::kFinalize};
  const std::vector<S> without = {S::kApplyDesktopShortcut, S::kApplyMonitoring, S::kFinalize};
  const Case cases[] = {
      {u"", u"", without},
      {u"Ann", u"", with_report},
      {u"", u"ann@example.com", with_report},
      {u"", u"not an address", with_report},  // nothing is validated
      {u" ", u"", with_report},
      {u"Ann", u"ann@example.com", with_report},
  };
  for (const auto& c : cases) {
    const auto steps = FinishSteps(c.name, c.email);
    EXPECT_EQ(std::vector<S>(steps.begin(), steps.end()), c.steps);
  }
}

TEST(FinishSequence, SkipSteps) {
  const auto steps = SkipSteps();
  EXPECT_EQ(std::vector<S>(steps.begin(), steps.end()),
            (std::vector<S>{S::kApplyDesktopShortcut, S::kApplyMonitoring, S::kFinalize}));
}

}  // namespace
}  // namespace zantu
