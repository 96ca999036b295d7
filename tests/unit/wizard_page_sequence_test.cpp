/*
 * Checks how a requested page number becomes a page routine and the page number that is stored
 * afterwards. Next and Back only compute a number; DispatchPage then maps it, and the stored page
 * is where the next step starts. Requested and stored numbers differ for 7, which runs the finish
 * step and stores 6, and for 9, which runs the language page and stores 1. Numbers outside 1 to 9
 * dispatch nothing.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "wizard/page_sequence.h"
#include "wizard/page_table.h"

namespace zantu {
namespace {

TEST(WizardPageSequence, ShowPageMapping) {
  struct Case {
    int n;
    std::optional<PageRoutine> routine;
    int stored;
  };
  const Case cases[] = {
      {-1, std::nullopt, 0},
      {0, std::nullopt, 0},
      {1, PageRoutine::kLanguage, 1},
      {2, PageRoutine::kDownload, 2},
      {3, PageRoutine::kLicenceAndFolder, 3},
      {4, PageRoutine::kInstallation, 4},
      {5, PageRoutine::kOptions, 5},
      {6, PageRoutine::kContact, 6},
      {7, PageRoutine::kFinish, 6},
      {8, PageRoutine::kAlreadyInstalled, 8},
      {9, PageRoutine::kLanguage, 1},
      {10, std::nullopt, 0},
      {1000, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const auto dispatch = DispatchPage(c.n);
    // Both optionals must agree before either is dereferenced; the next line then skips the rows
    // where both are empty.
    ASSERT_EQ(dispatch.has_value(), c.routine.has_value()) << "n = " << c.n;
    if (!dispatch) continue;
    EXPECT_EQ(dispatch->routine, *c.routine) << "n = " << c.n;
    EXPECT_EQ(dispatch->stored_page, c.stored) << "n = " << c.n;
  }
}

TEST(WizardPageSequence, EveryPageRoutineHasItsTableRowAndTheFinishStepNone) {
  for (int n = 1; n <= 9; ++n) {
    const auto dispatch = DispatchPage(n);
    ASSERT_TRUE(dispatch);
    // The finish step keeps the contact page, so it has no row of its own. For 9, the row found is
    // that of page 1.
    if (dispatch->routine == PageRoutine::kFinish)
      EXPECT_EQ(FindPageSpec(dispatch->table_page), nullptr);
    else
      EXPECT_EQ(FindPageSpec(dispatch->table_page)->page, dispatch->stored_page) << "n = " << n;
  }
}

// Next and Back move the stored page number by one; ShowPage then maps it.
TEST(WizardPageSequence, TransitionsFromTheStoredPage) {
  struct Case {
    int from;
    bool next;  // false: Back
    int shown;  // stored page after the routine
  };
  const Case cases[] = {
      {8, true, 1},                                             // via 9
      {3, true, 4}, {3, false, 2}, {5, true, 6}, {6, true, 6},  // the finish step keeps 6
  };
  for (const auto& c : cases) {
    // From 6, Next asks for 7, which stores 6 again, so the page number alone does not show that
    // the finish step ran.
    const int asked = c.next ? NextPageNumber(c.from) : PreviousPageNumber(c.from);
    const auto dispatch = DispatchPage(asked);
    ASSERT_TRUE(dispatch) << c.from;
    EXPECT_EQ(dispatch->stored_page, c.shown) << c.from;
  }
  EXPECT_EQ(FirstPage(true), 8);
  EXPECT_EQ(FirstPage(false), 1);
}

}  // namespace
}  // namespace zantu
