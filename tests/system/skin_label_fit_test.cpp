// No static text of the wizard loses words: on every page, in every
// language, each visible static text fits its control as the control draws
// it (skin_label_fit.h).
#include "skin_label_fit.h"
#include "skin_session.h"

namespace zantu::systest::skin {
namespace {

class LabelFitTest : public ::testing::TestWithParam<const WalkLanguage*> {};

TEST_P(LabelFitTest, EveryVisibleStaticTextFitsItsControlOnEveryPage) {
  TextMeasure measure;
  int measured_pages = 0;
  WalkEveryPage(*GetParam(), L"label_fit", [&](HWND dialog, int page) {
    ++measured_pages;
    for (const Misfit& misfit : MisfitsOf(dialog, measure))
      ADD_FAILURE() << "page " << page << ": " << Describe(misfit);
  });
  EXPECT_EQ(measured_pages, 7);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelFitTest, ::testing::ValuesIn(kWalkLanguages),
                         [](const auto& info) { return wizard::Narrow(info.param->tag); });

}  // namespace
}  // namespace zantu::systest::skin
