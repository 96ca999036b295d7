/*
 * Runs the last wizard step from end to end, by the finish and by the skip route, with fakes in
 * place of registry, shell and report. One recorder serves four of the five ports, so its single
 * log shows the order of calls across them, and registry values are checked beside it. The order
 * under test is report, desktop link, monitoring entry, language, thank-you page and, when the
 * program file exists, its start.
 */
#include "finish/finish_runner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_finish.h"
#include "fakes/fake_registry.h"

namespace zantu {
namespace {

using testing::FakeRegistry;
using testing::RecordingFinish;

const std::u16string kProductKey = u"HKCU\\Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
const std::u16string kRunOnce = u"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const std::u16string kRunOnceEntry = u"ZANTU PC Cleaner Windows service";
const std::u16string kFolder = u"D:\\Apps\\ZANTU PC Cleaner";
const std::string kLink =
    "link C:\\users\\Public\\Desktop\\ZANTU PC Cleaner.lnk -> D:\\Apps\\ZANTU PC Cleaner\\ZANTU PC Cleaner.exe";
const std::string kDeleteLink = "delete C:\\users\\Public\\Desktop\\ZANTU PC Cleaner.lnk";

// A registry as the wizard leaves it, with the stored thank-you link changed
// since by another program of the user: the finish never opens that one.
FakeRegistry WizardRegistry() {
  FakeRegistry reg;
  reg.SetString(kProductKey, u"THANKYOU_LINK", u"http://changed.example/");
  return reg;
}

// Members are initialised in the order they are declared, so reg and recorder must stay above
// ports, which is built from them.
struct FinishSession {
  FakeRegistry reg = WizardRegistry();
  RecordingFinish recorder;
  FinishPorts ports{reg, recorder, recorder, recorder, recorder};
  // The block as read at the start, and what the dialog took from it.
  std::vector<std::u16string> entries = {u"THANKYOU_LINK=http://thanks.example/"};
  DistributionFields fields{u"http://pkg.example/p.msi", u"FR", u"41", u"http://thanks.example/"};
  // What a run changes in fields can be read from the session afterwards, as the first test does
  // with wid.
  KeptDistribution kept() { return {entries, fields}; }

  // The callback captures this, so a session has to stay where it was built; it is not meant to be
  // copied or moved.
  FinishSession() {
    // Every entry says whether the monitoring step has written its value yet.
    recorder.note = [this] { return reg.Get(kRunOnce, kRunOnceEntry) ? "run-once set" : "run-once unset"; };
  }
};

// WID=77 is added to the block but not to fields. The report therefore still shows 41, and
// fields.wid is 77 only after the run. The note turns from unset to set between the link and the
// saved language, which places the monitoring step there.
TEST(FinishRunner, FinishStepRunsTheReportThenTheOptionsThenFinalizes) {
  FinishSession run;
  run.recorder.language_code = u"fr";
  run.entries.push_back(u"WID=77");
  RunFinish({u"Ann", u"", kFolder, true, true}, run.ports, run.kept());
  // The report carries the fields from before the block is applied again.
  EXPECT_EQ(run.recorder.log, (std::vector<std::string>{
                                  "report Ann||FR|fr|41 [run-once unset]",
                                  kLink + " [run-once unset]",
                                  "save language [run-once set]",
                                  "open http://thanks.example/?lang=fr [run-once set]",
                              }));
  EXPECT_EQ(run.fields.wid, u"77");
  std::u16string folder;
  ASSERT_TRUE(run.reg.GetString(kProductKey, u"installfolder", &folder));
  EXPECT_EQ(folder, kFolder);
  std::uint32_t baloon = 0;
  ASSERT_TRUE(run.reg.GetDword(kProductKey, u"Baloon", &baloon));
  EXPECT_EQ(baloon, 1u);
  EXPECT_EQ(run.reg.OpenHandles(), 0u);
}

TEST(FinishRunner, ReportOnlyOnTheFinishStepWithANameOrAnEmail) {
  struct Case {
    const char* what;
    bool skip;
    const char16_t* name;
    const char16_t* email;
    bool report;
  };
  const Case cases[] = {
      {"finish, both empty", false, u"", u"", false},
      {"finish, e-mail only", false, u"", u"ann@example.com", true},
      {"finish, both", false, u"Ann", u"ann@example.com", true},
      {"skip, both given", true, u"Ann", u"ann@example.com", false},
      {"skip, both empty", true, u"", u"", false},
  };
  for (const auto& c : cases) {
    FinishSession run;
    // Without a note the log entries have no bracketed ending and can be compared as plain text.
    run.recorder.note = nullptr;
    const FinishChoices choices{c.name, c.email, kFolder, true, false};
    if (c.skip)
      RunSkip(choices, run.ports, run.kept());
    else
      RunFinish(choices, run.ports, run.kept());
    std::vector<std::string> expected = {kLink, "save language", "open http://thanks.example/?lang=en"};
    if (c.report)
      expected.insert(expected.begin(), "report " + Utf16ToUtf8(c.name) + "|" + Utf16ToUtf8(c.email) + "|FR|en|41");
    EXPECT_EQ(run.recorder.log, expected) << c.what;
  }
}

TEST(FinishRunner, UncheckedOptionsRemoveTheLinkAndTheStartUpEntry) {
  FinishSession run;
  // An older start-up entry is put in first, since removing it can only be seen if it was there.
  run.reg.SetString(kRunOnce, kRunOnceEntry, u"\"old.exe\" -h");
  RunSkip({u"", u"", kFolder, false, false}, run.ports, run.kept());
  ASSERT_FALSE(run.recorder.log.empty());
  EXPECT_EQ(run.recorder.log[0], kDeleteLink + " [run-once set]");
  ASSERT_GE(run.recorder.log.size(), 2u);
  EXPECT_EQ(run.recorder.log[1], "save language [run-once unset]");
  // Starts at 1 so that the 0 below must come from the registry.
  std::uint32_t baloon = 1;
  ASSERT_TRUE(run.reg.GetDword(kProductKey, u"Baloon", &baloon));
  EXPECT_EQ(baloon, 0u);
}

TEST(FinishRunner, TheInstalledProductIsStartedLast) {
  FinishSession run;
  run.recorder.note = nullptr;
  // The program is started only if its file is found. The other tests list no file, so their logs
  // have no start entry.
  run.recorder.files = {kFolder + u"\\ZANTU PC Cleaner.exe"};
  RunSkip({u"", u"", kFolder, true, true}, run.ports, run.kept());
  ASSERT_GE(run.recorder.log.size(), 2u);
  // The last entry but one; the size check above keeps this index inside the log.
  EXPECT_EQ(run.recorder.log.end()[-2],
            "start D:\\Apps\\ZANTU PC Cleaner\\ZANTU PC Cleaner.exe in D:\\Apps\\ZANTU PC Cleaner");
  EXPECT_EQ(run.recorder.log.back(), "wait 3000");
}

}  // namespace
}  // namespace zantu
