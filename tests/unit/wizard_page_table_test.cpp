// The page table against the wizard's page rows written out again here, in a
// different shape (one string per control group, one character per page), so
// a slip in either transcription shows up as a difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wizard/page_table.h"

namespace zantu {
namespace {

constexpr int kPages[] = {1, 2, 3, 4, 5, 6, 8};

struct GroupRow {
  ControlGroup group;
  const char* name;
  const char* columns;  // pages 1 2 3 4 5 6 8: S shown, H hidden, - unchanged
  std::vector<int> controls;
};

const std::vector<GroupRow>& ExpectedGroups() {
  static const std::vector<GroupRow> rows = {
      {ControlGroup::kLanguageButtons, "language buttons", "SHHH-HH", {1026, 1027, 1028, 1029, 1030}},
      {ControlGroup::kNavigationButtons, "navigation buttons", "HS-----", {1000, 1001, 1002}},
      {ControlGroup::kProgress, "progress", "HSHSHHH", {1003}},
      {ControlGroup::kDownloadLabel, "download label", "HSHHHHH", {1031}},
      {ControlGroup::kInstallationLabel, "installation label", "HHHSHHH", {1038}},
      {ControlGroup::kBanners, "banners", "HSHSHHH", {1039}},
      {ControlGroup::kLicence, "licence", "HHSHHHH", {1011, 1012, 1035}},
      {ControlGroup::kFolder, "folder", "HHSHHHH", {1014, 1015, 1036, 1037}},
      {ControlGroup::kSpace, "space", "HHSHHHH", {1018, 1019, 1020, 1021}},
      {ControlGroup::kAlreadyInstalled, "already installed", "HHHHHHS", {1006, 1007}},
      {ControlGroup::kContact, "contact", "HHHHHSH", {1040, 1041, 1044, 1045, 1242, 1243, 1244, 1245}},
      {ControlGroup::kOptions, "options", "H---SHH", {1253, 1254, 1255, 1256, 1257, 1258, 1259, 1260}},
  };
  return rows;
}

char Letter(Visibility v) {
  switch (v) {
    case Visibility::kShow:
      return 'S';
    case Visibility::kHide:
      return 'H';
    case Visibility::kUnchanged:
      return '-';
  }
  return '?';
}

TEST(WizardPageTable, EveryGroupIsListedOnceWithItsControls) {
  ASSERT_EQ(ExpectedGroups().size(), kControlGroupCount);
  for (const auto& row : ExpectedGroups()) {
    const auto members = ControlsOf(row.group);
    EXPECT_EQ(std::vector<int>(members.begin(), members.end()), row.controls) << row.name;
  }
}

TEST(WizardPageTable, VisibilityOfEachGroupOnEachPage) {
  for (const auto& row : ExpectedGroups()) {
    std::string actual;
    for (int page : kPages) {
      const PageSpec* spec = FindPageSpec(page);
      ASSERT_NE(spec, nullptr) << page;
      actual += Letter(spec->VisibilityOf(row.group));
    }
    EXPECT_EQ(actual, row.columns) << row.name;
  }
}

TEST(WizardPageTable, NextAndBackEnabledState) {
  struct Case {
    int page;
    bool next;
    bool back;
  };
  const Case cases[] = {{1, true, false}, {2, false, false}, {3, true, true}, {4, false, false},
                        {5, true, false}, {6, true, false},  {8, true, false}};
  for (const auto& c : cases) {
    const PageSpec* spec = FindPageSpec(c.page);
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->next_enabled, c.next) << "page " << c.page;
    EXPECT_EQ(spec->back_enabled, c.back) << "page " << c.page;
  }
}

TEST(WizardPageTable, ButtonPlacementInPixels) {
  struct Case {
    int page;
    bool placed;
    int cancel_left, back_left, next_left;
  };
  const Case cases[] = {{1, false, 0, 0, 0},      {2, true, 470, 565, 660}, {3, true, 470, 565, 660},
                        {4, true, 470, 565, 660}, {5, false, 0, 0, 0},      {6, true, 565, 565, 660},
                        {8, true, 470, 565, 660}};
  for (const auto& c : cases) {
    const PageSpec* spec = FindPageSpec(c.page);
    ASSERT_NE(spec, nullptr);
    ASSERT_EQ(spec->placement.has_value(), c.placed) << "page " << c.page;
    if (!c.placed) continue;
    EXPECT_EQ(spec->placement->cancel, (ButtonPoint{c.cancel_left, 437})) << "page " << c.page;
    EXPECT_EQ(spec->placement->back, (ButtonPoint{c.back_left, 437})) << "page " << c.page;
    EXPECT_EQ(spec->placement->next, (ButtonPoint{c.next_left, 437})) << "page " << c.page;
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
