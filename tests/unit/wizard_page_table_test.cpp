// The shape of the page table and the order of each page's further actions.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "wizard/page_table.h"

namespace zantu {
namespace {

constexpr int kPages[] = {1, 2, 3, 4, 5, 6, 8};

// The rows themselves (visibility, enabled state, placement) are checked
// against the live dialog by the Wine wizard tests; here only what no window
// shows: the table's shape and the order of each page's further actions.
TEST(WizardPageTable, EveryControlBelongsToOneGroupAtMost) {
  std::vector<int> seen;
  for (std::size_t g = 0; g < kControlGroupCount; ++g) {
    const auto members = ControlsOf(static_cast<ControlGroup>(g));
    EXPECT_FALSE(members.empty()) << "group " << g;
    for (int control : members) {
      EXPECT_EQ(std::count(seen.begin(), seen.end(), control), 0) << control << " is in two groups";
      seen.push_back(control);
    }
  }
}

TEST(WizardPageTable, FurtherActionsInOrder) {
  using A = PageAction;
  struct Case {
    int page;
    std::vector<A> actions;
  };
  const Case cases[] = {
      {1, {A::kApplyTable, A::kPushData, A::kRedraw}},
      // The banners are appended before the page's own changes; the worker starts last.
      {2, {A::kAddDownloadBanners, A::kApplyTable, A::kInvalidate, A::kStartDownloadWorker}},
      {3, {A::kApplyTable, A::kRefreshDiskSpace, A::kInvalidate}},
      {4,
       {A::kResetInstallBanners, A::kApplyTable, A::kSaveInstallFolder, A::kInvalidate, A::kProgressToZero,
        A::kStartInstallWorker}},
      {5, {A::kApplyTable, A::kInvalidate}},
      {6, {A::kApplyTable, A::kSetFinishSkipCaptions, A::kFocusEmail, A::kInvalidate}},
      {8, {A::kApplyTable}},
  };
  for (const auto& c : cases) {
    const PageSpec* spec = FindPageSpec(c.page);
    ASSERT_NE(spec, nullptr);
    const auto actions = spec->Actions();
    EXPECT_EQ(std::vector<A>(actions.begin(), actions.end()), c.actions) << "page " << c.page;
  }
}

TEST(WizardPageTable, OnlyPageRoutinesHaveRows) {
  for (int page : {-1, 0, 7, 9, 10}) EXPECT_EQ(FindPageSpec(page), nullptr) << page;
  for (int page : kPages) EXPECT_EQ(FindPageSpec(page)->page, page);
}

}  // namespace
}  // namespace zantu
