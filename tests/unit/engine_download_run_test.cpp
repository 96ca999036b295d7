/*
 * Runs the download worker against scripted fakes of the internet, the package file and the
 * dialog, and checks what it leaves behind in each. A typical test queues one FakeResponse per
 * connection attempt, calls the fixture's Run, then reads the dialog events, the messages, the
 * accesses and the stored bytes. The first attempt uses the preconfigured access; an internet
 * failure there leads to one direct attempt, while a file failure or a cancel ends the run. The
 * fakes keep recording for the life of the fixture, so tests that run several downloads clear the
 * lists they check in between.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/download_messages.h"
#include "engine/download_run.h"
#include "fakes/fake_internet.h"
#include "fakes/fake_package_files.h"
#include "fakes/fake_worker_dialog.h"
#include "lang/lang_types.h"

namespace zantu {
namespace {

using testing::FakeBodyByte;
using testing::FakeInternet;
using testing::FakePackageFiles;
using testing::FakeResponse;
using testing::FakeWorkerDialog;

constexpr char16_t kAddress[] = u"http://download.example/package.msi";

// Builds a response whose Content-Length agrees with its body, so it downloads completely until a
// test changes a field. The digits are ASCII, so widening them one by one to char16_t is exact.
FakeResponse Body(std::uint64_t size) {
  FakeResponse r;
  r.body_size = size;
  const std::string digits = std::to_string(size);
  r.content_length = std::u16string(digits.begin(), digits.end());
  return r;
}

// The fakes and the DownloadState are members and outlive each Run, so a second Run in one test
// meets the same package path, stored files and recorded events. The state owns the fake files;
// files_ only borrows them.
class DownloadRunTest : public ::testing::Test {
 protected:
  DownloadRunTest() {
    auto files = std::make_unique<FakePackageFiles>();
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
    files_ = files.get();
    state_ = std::make_unique<DownloadState>(std::move(files));
  }

  // Each call builds a fresh DownloadRun over the shared fakes, as a new worker would. The error
  // text is copied out because the run object ends with this call.
  DownloadOutcome Run(std::u16string address = kAddress, std::int32_t language = ELanguage_English) {
    DownloadRun run(internet_, *state_, dialog_, std::move(address), language);
    const DownloadOutcome outcome = run.Run();
    error_ = run.ErrorText();
    return outcome;
  }

  // Gives the bytes stored under the package path, or null if there is no such file, which is how
  // tests see that it was deleted or not created. The pointer leads into the fake's own container,
  // so do not keep it across a delete.
  const std::vector<std::uint8_t>* Package() {
    const auto it = files_->files.find(state_->PackagePath());
    return it == files_->files.end() ? nullptr : &it->second;
  }

  // The size is compared first, which keeps the loop inside the data; then each byte must match
  // FakeBodyByte for its offset from the start of the file. For size 0 an existing empty file
  // passes, but a missing file does not.
  bool PackageIsBody(std::uint64_t size) {
    const auto* data = Package();
    if (data == nullptr || data->size() != size) return false;
    for (std::uint64_t i = 0; i < size; ++i)
      if ((*data)[i] != FakeBodyByte(i)) return false;
    return true;
  }

  FakeInternet internet_;
  FakeWorkerDialog dialog_;
  FakePackageFiles* files_ = nullptr;
  std::unique_ptr<DownloadState> state_;
  std::u16string error_;
};

TEST_F(DownloadRunTest, ManyBlocksAskForBannersAtStartAnd33And66Only) {
  // 100 blocks: block 33 ends at exactly 33 % and block 66 at exactly 66 %.
  internet_.scripts = {Body(100 * kDownloadBlockSize)};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);

  // A block is 262144 bytes, so 100 blocks give the range end 26214400. The first banner is asked
  // for before the range is set.
  std::vector<std::string> expected_start = {"disable-next", "banner", "range 0 26214400", "pos 0"};
  EXPECT_EQ(std::vector<std::string>(dialog_.events.begin(), dialog_.events.begin() + 4), expected_start);
  EXPECT_EQ(dialog_.Count("banner"), 3);
  // Each banner comes right after the position of the block that ended there.
  for (const int block : {33, 66}) {
    // Block 33 ends at position 8650752 and block 66 at 17301504.
    const std::string pos = "pos " + std::to_string(block * kDownloadBlockSize);
    const auto it = std::find(dialog_.events.begin(), dialog_.events.end(), pos);
    ASSERT_NE(it, dialog_.events.end());
    EXPECT_EQ(*(it + 1), "banner") << pos;
  }
  EXPECT_EQ(dialog_.events.back(), "page 3");
  // One position for the start at 0 and one for each of the 100 blocks.
  EXPECT_EQ(dialog_.Only("pos ").size(), 101u);
  EXPECT_TRUE(PackageIsBody(100 * kDownloadBlockSize));
  EXPECT_TRUE(state_->DownloadComplete());
  // A single entry means that the first attempt was enough and no direct retry followed.
  EXPECT_EQ(internet_.accesses, std::vector<InternetAccess>{InternetAccess::kPreconfigured});
  EXPECT_EQ(internet_.url_flags, std::vector<std::uint32_t>{0x80000002u | 0x04000000u});
  EXPECT_EQ(internet_.addresses, std::vector<std::u16string>{kAddress});
  EXPECT_EQ(internet_.zero_buffer_violations, 0);
  EXPECT_TRUE(dialog_.messages.empty());
}

TEST_F(DownloadRunTest, BlocksThatJumpOverTheMarksAskForNoBanner) {
  // Three blocks of a third each end at 33 %, 66 % and 100 %; with 2.5 blocks
  // they end at 40 % and 80 %.
  internet_.scripts = {Body(3 * kDownloadBlockSize)};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  // 262144 of 786432 bytes is 33.3 %, which counts as 33, and two blocks count as 66, so both
  // marks are met besides the banner at the start.
  EXPECT_EQ(dialog_.Count("banner"), 3);

  // The lists are emptied between the runs; otherwise the count below would include the three
  // banners of the first run.
  dialog_.events.clear();
  // The body is 655360 bytes, so reads end at 262144 (40 %), 524288 (80 %) and 655360 (100 %). No
  // end falls on a mark, which leaves the banner at the start.
  internet_.scripts = {Body(5 * kDownloadBlockSize / 2)};
  internet_.accesses.clear();
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  EXPECT_EQ(dialog_.Count("banner"), 1);
}

TEST_F(DownloadRunTest, SmallerThanABlockIsOneStep) {
  internet_.scripts = {Body(1000)};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  // The single read goes from 0 straight to 100 %, past both marks. Comparing the whole list also
  // rules out stray events and fixes their order.
  EXPECT_EQ(dialog_.events,
            (std::vector<std::string>{"disable-next", "banner", "range 0 1000", "pos 0", "pos 1000", "page 3"}));
  EXPECT_TRUE(PackageIsBody(1000));
}

TEST_F(DownloadRunTest, ShortReadsStillCountPerBlockRead) {
  FakeResponse r = Body(3000);
  // The run advances by the bytes a read delivered, not by the block size. With at most 1000 bytes
  // a read, the 3000 bytes take three steps, each with its own position and its own check of the
  // marks.
  r.read_limit = 1000;
  internet_.scripts = {r};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  EXPECT_EQ(dialog_.Only("pos "), (std::vector<std::string>{"pos 0", "pos 1000", "pos 2000", "pos 3000"}));
  // 1000 of 3000 is exactly 33 %, 2000 is 66 %.
  EXPECT_EQ(dialog_.Count("banner"), 3);
}

TEST_F(DownloadRunTest, EmptyPackageCompletesWithoutPercentages) {
  // A length of 0 is valid, unlike a missing one: the run still creates the file, leaves it empty
  // and goes on to page 3. No percentage can be taken of a total of 0, so there is just the
  // opening banner.
  internet_.scripts = {Body(0)};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  EXPECT_EQ(dialog_.events, (std::vector<std::string>{"disable-next", "banner", "range 0 0", "pos 0", "page 3"}));
  EXPECT_TRUE(PackageIsBody(0));
}

// Every internet error of the first attempt leads to the direct retry without a
// message; the same error in the retry fails the run with its text.
struct InternetErrorCase {
  // Becomes part of the generated test's name, so gtest needs it unique within the suite and free
  // of spaces and punctuation.
  const char* name;
  FakeResponse response;
  // The message expected when this response meets the second attempt; the test where the retry
  // succeeds does not use it.
  std::u16string text;
};

class DownloadInternetErrorTest : public DownloadRunTest, public ::testing::WithParamInterface<InternetErrorCase> {};

TEST_P(DownloadInternetErrorTest, RetriesDirectlyThenSucceeds) {
  // Scripts are used in order: the failing response goes to the preconfigured attempt and the good
  // one to the direct attempt.
  internet_.scripts = {GetParam().response, Body(5000)};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  EXPECT_EQ(internet_.accesses, (std::vector<InternetAccess>{InternetAccess::kPreconfigured, InternetAccess::kDirect}));
  EXPECT_TRUE(dialog_.messages.empty());
  EXPECT_TRUE(dialog_.Only("failed").empty());
  EXPECT_EQ(dialog_.events.back(), "page 3");
  EXPECT_TRUE(PackageIsBody(5000));  // the retry truncated whatever the first attempt wrote
  EXPECT_TRUE(state_->DownloadComplete());
  EXPECT_EQ(internet_.zero_buffer_violations, 0);
}

TEST_P(DownloadInternetErrorTest, FailsWithTheRetrysTextWhenBothAttemptsFail) {
  // The first attempt fails while opening, with a text of its own. In the cases with another text,
  // a run that reported the first failure instead of the second would be noticed.
  FakeResponse first = Body(5000);
  first.open_fails = true;
  internet_.scripts = {first, GetParam().response};
  EXPECT_EQ(Run(), DownloadOutcome::kFailed);
  EXPECT_EQ(dialog_.Count("message"), 1);
  ASSERT_EQ(dialog_.messages.size(), 1u);
  EXPECT_EQ(dialog_.messages[0], GetParam().text);
  EXPECT_EQ(error_, GetParam().text);
  // The page is told first, then the message shows.
  ASSERT_GE(dialog_.events.size(), 2u);
  // The size check above keeps this unsigned index from wrapping around.
  EXPECT_EQ(dialog_.events[dialog_.events.size() - 2], "failed 2");
  EXPECT_EQ(dialog_.events.back(), "message");
  EXPECT_TRUE(dialog_.Only("page").empty());
  EXPECT_FALSE(state_->DownloadComplete());
  EXPECT_FALSE(files_->IsWriting());
}

// Changes a copy and returns it, so a case can be written as one expression. The parameter is a
// plain function pointer, so the lambdas passed here must not capture anything.
FakeResponse With(FakeResponse r, void (*change)(FakeResponse&)) {
  change(r);
  return r;
}

// Session, OpenUrl, Status and ReadError expect the system's text, the others the installer's own
// English one. NoLength and BadLength share a text because a length that does not parse counts as
// missing. ReadError lets one block through first, so the retry meets a file that already holds
// data. Truncated announces 4000 bytes but delivers 1000, so the early end of the body has to be
// told from a normal one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadInternetErrorTest,
    ::testing::Values(
        InternetErrorCase{"Session", With(Body(10), [](FakeResponse& r) { r.session_fails = true; }),
                          u"system text: session"},
        InternetErrorCase{"OpenUrl", With(Body(10), [](FakeResponse& r) { r.open_fails = true; }),
                          u"system text: open"},
        InternetErrorCase{"Status", With(Body(10), [](FakeResponse& r) { r.status_fails = true; }),
                          u"system text: status"},
        InternetErrorCase{"NotFound",
                          With(Body(10),
                               [](FakeResponse& r) {
                                 r.status = 404;
                                 r.status_text = u"Not Found";
                               }),
                          u"The download server answered with HTTP status 404 (Not Found)."},
        InternetErrorCase{"Redirect",
                          With(Body(10),
                               [](FakeResponse& r) {
                                 r.status = 302;
                                 // A 302 that reaches the run counts as a failure like a 404. The
                                 // empty reason makes the message end without parentheses.
                                 r.status_text = u"";
                               }),
                          u"The download server answered with HTTP status 302."},
        InternetErrorCase{"NoLength", With(Body(10), [](FakeResponse& r) { r.content_length.reset(); }),
                          u"The download server did not send the length of the package (no Content-Length)."},
        InternetErrorCase{"BadLength", With(Body(10), [](FakeResponse& r) { r.content_length = u"12x"; }),
                          u"The download server did not send the length of the package (no Content-Length)."},
        InternetErrorCase{
            "ReadError",
            With(Body(3 * kDownloadBlockSize), [](FakeResponse& r) { r.read_fails_at = kDownloadBlockSize; }),
            u"system text: read"},
        InternetErrorCase{"Truncated", With(Body(1000), [](FakeResponse& r) { r.content_length = u"4000"; }),
                          u"The connection to the download server ended after 1000 of 4000 bytes of the package."}),
    [](const auto& info) { return info.param.name; });

// Only http and https addresses are opened; anything else fails at once with
// one message, before any session is opened.
TEST_F(DownloadRunTest, AddressesThatAreNotHttpOrHttpsFailAtOnce) {
  struct Case {
    std::u16string address;
    bool opened;
  };
  const Case kCases[] = {
      {u"http://download.example/p.msi", true},
      {u"HTTPS://download.example/p.msi", true},
      {u"Http://x", true},
      {u"ftp://download.example/p.msi", false},
      {u"file:///C:/p.msi", false},
      {u"gopher://download.example/", false},
      {u" http://download.example/p.msi", false},
      {u"http:/download.example/p.msi", false},
      {u"httpx://download.example/", false},
      {u"download.example/p.msi", false},
      {u"", false},
  };
  for (const Case& c : kCases) {
    // Narrowing each char16_t for the failure output loses nothing, as these addresses are ASCII.
    EXPECT_EQ(IsDownloadAddress(c.address), c.opened) << std::string(c.address.begin(), c.address.end());
  }
  // No response is queued, so the run has to end before it needs one.
  EXPECT_EQ(Run(u"ftp://download.example/p.msi"), DownloadOutcome::kFailed);
  EXPECT_TRUE(internet_.accesses.empty());
  ASSERT_EQ(dialog_.messages.size(), 1u);
  EXPECT_EQ(dialog_.messages[0], u"The download address is not an http:// or https:// address.");
  EXPECT_EQ(dialog_.Only("failed"), std::vector<std::string>{"failed 2"});
  EXPECT_TRUE(dialog_.Only("page").empty());
  EXPECT_FALSE(state_->DownloadComplete());
}

// A reason phrase of any length: the message holds its first 1,023 characters.
TEST_F(DownloadRunTest, MessageTextIsCutAt1023Characters) {
  FakeResponse refused = Body(10);
  refused.status = 404;
  refused.status_text = std::u16string(5000, u'r');
  // Both attempts are refused, so the long text reaches the message instead of being dropped by a
  // successful retry.
  internet_.scripts = {refused, refused};
  EXPECT_EQ(Run(), DownloadOutcome::kFailed);
  ASSERT_EQ(dialog_.messages.size(), 1u);
  // Uncut, this is 51 + 5000 + 2 = 5053 characters. The cut at 1023 keeps the 51 in front and 972
  // of the reason, so the closing parenthesis is lost.
  const std::u16string full = u"The download server answered with HTTP status 404 (" + refused.status_text + u").";
  EXPECT_EQ(dialog_.messages[0], full.substr(0, kMessageTextMostChars));
  EXPECT_EQ(error_, dialog_.messages[0]);
}

TEST(CutMessageText, KeepsShortTextsAndNeverSplitsAPair) {
  EXPECT_EQ(CutMessageText(u"short"), u"short");
  const std::u16string exact(kMessageTextMostChars, u'a');
  EXPECT_EQ(CutMessageText(exact), exact);
  EXPECT_EQ(CutMessageText(exact + u"b"), exact);
  // A pair across the cut goes whole.
  const std::u16string before(kMessageTextMostChars - 1, u'a');
  // The emoji takes two char16_t units. After 1022 letters it fills units 1023 and 1024, so the
  // cut would keep half of it, which is not valid UTF-16; the result is therefore one unit shorter
  // than the limit.
  EXPECT_EQ(CutMessageText(before + u"\U0001F600" + u"tail"), before);
  // A pair that ends exactly at the cut stays.
  const std::u16string shorter(kMessageTextMostChars - 2, u'a');
  // After 1021 letters the pair fills units 1022 and 1023 and just fits.
  EXPECT_EQ(CutMessageText(shorter + u"\U0001F600" + u"tail"), shorter + u"\U0001F600");
}

TEST_F(DownloadRunTest, RetryStartsOverFromZero) {
  // The first attempt stores two blocks and then fails. The retry's body is one block long, so
  // bytes left over from the first attempt would make the file too long for PackageIsBody.
  FakeResponse broken = Body(4 * kDownloadBlockSize);
  broken.read_fails_at = 2 * kDownloadBlockSize;
  internet_.scripts = {broken, Body(kDownloadBlockSize)};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  const auto positions = dialog_.Only("pos ");
  EXPECT_EQ(positions, (std::vector<std::string>{"pos 0", "pos 262144", "pos 524288", "pos 0", "pos 262144"}));
  // Each attempt sets the range from its own Content-Length: four blocks are 1048576 bytes, one
  // block is 262144.
  EXPECT_EQ(dialog_.Only("range"), (std::vector<std::string>{"range 0 1048576", "range 0 262144"}));
  EXPECT_EQ(dialog_.Count("disable-next"), 2);
  EXPECT_TRUE(PackageIsBody(kDownloadBlockSize));
}

TEST_F(DownloadRunTest, CancelStopsBeforeWritingTheBlockAndLeavesTheFileToTheCancelPath) {
  FakeResponse r = Body(10 * kDownloadBlockSize);
  // The flag is raised as the fourth read begins, with three blocks already stored. The block from
  // that read must be dropped, so position and file size both stay at 786432.
  r.before_read = [this](std::uint64_t delivered) {
    if (delivered == 3 * kDownloadBlockSize) state_->SignalCancel();
  };
  internet_.scripts = {r};
  EXPECT_EQ(Run(), DownloadOutcome::kStopped);
  EXPECT_EQ(DownloadWorkerResult(DownloadOutcome::kStopped), 1u);
  EXPECT_TRUE(dialog_.Only("page").empty());
  EXPECT_TRUE(dialog_.Only("failed").empty());
  EXPECT_TRUE(dialog_.messages.empty());
  EXPECT_EQ(dialog_.Only("pos ").back(), "pos 786432");
  EXPECT_EQ(Package()->size(), 3 * kDownloadBlockSize);
  // A stopped worker leaves the file open and in place. Closing and deleting it is the job of
  // DiscardIncompletePackage, called below.
  EXPECT_TRUE(files_->IsWriting());
  // A cancel is not an internet error, so it must not start the direct attempt.
  EXPECT_EQ(internet_.accesses.size(), 1u);

  state_->DiscardIncompletePackage();
  EXPECT_FALSE(files_->IsWriting());
  EXPECT_EQ(Package(), nullptr);
  EXPECT_FALSE(state_->DownloadComplete());
}

TEST_F(DownloadRunTest, CancelPathClosingTheFileMidTransferSkipsTheWrites) {
  // The cancel path runs between the worker's flag check and its write: the
  // write finds the file closed, the next read's check stops the worker, and
  // no file is left behind.
  FakeResponse r = Body(10 * kDownloadBlockSize);
  // The third block finds the file closed and is skipped. That the transfer still gets to three
  // delivered blocks shows that a skipped write does not count as a failure.
  r.before_read = [this](std::uint64_t delivered) {
    if (delivered == 2 * kDownloadBlockSize) {
      state_->DiscardIncompletePackage();  // close and delete, flag not yet set
    } else if (delivered == 3 * kDownloadBlockSize) {
      state_->SignalCancel();
    }
  };
  internet_.scripts = {r};
  EXPECT_EQ(Run(), DownloadOutcome::kStopped);
  EXPECT_EQ(Package(), nullptr);
  // The worker must not open the file again after the discard, or a package would reappear that
  // the cancel had already deleted.
  EXPECT_EQ(files_->opens, 1);
}

TEST_F(DownloadRunTest, CancelBeforeTheFileOpensMakesNoFile) {
  FakeResponse r = Body(1000);
  internet_.scripts = {r};
  state_->PackagePath();
  // The flag is set before the run begins and must still hold once it does; starting a run does
  // not clear it.
  state_->SignalCancel();
  state_->DiscardIncompletePackage();
  EXPECT_EQ(Run(), DownloadOutcome::kStopped);
  // A missing file alone could also mean created and then deleted; the count of opens shows that
  // none was created.
  EXPECT_EQ(files_->opens, 0);
  EXPECT_EQ(Package(), nullptr);
}

TEST_F(DownloadRunTest, CancelAfterTheLastBlockStillCompletesButLeavesDownloadCompleteZero) {
  FakeResponse r = Body(1000);
  // With all 1000 bytes delivered, the flag comes up in the read that finds the end of the body.
  // No block is left to drop, so the run completes, but the state does not record the download as
  // complete.
  r.before_read = [this](std::uint64_t delivered) {
    if (delivered == 1000) state_->SignalCancel();
  };
  internet_.scripts = {r};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  EXPECT_FALSE(state_->DownloadComplete());
  EXPECT_EQ(dialog_.events.back(), "page 3");
}

TEST_F(DownloadRunTest, PackageFileThatCannotBeOpenedFailsAtOnceWithTheSystemText) {
  files_->open_fails = true;
  // A second response is queued so that a retry would have something to work on and would show up
  // in the accesses.
  internet_.scripts = {Body(1000), Body(1000)};
  EXPECT_EQ(Run(), DownloadOutcome::kFailed);
  EXPECT_EQ(internet_.accesses.size(), 1u);  // a direct connection would not help
  EXPECT_EQ(dialog_.messages, std::vector<std::u16string>{u"system text: open"});
  EXPECT_TRUE(dialog_.Only("page").empty());
  EXPECT_FALSE(state_->DownloadComplete());
  EXPECT_EQ(Package(), nullptr);
}

TEST_F(DownloadRunTest, FullDiskFailsAndDeletesThePartialFile) {
  // The failure falls 10 bytes into the third block, when two blocks are already on disk.
  files_->write_fails_at = 2 * kDownloadBlockSize + 10;
  internet_.scripts = {Body(5 * kDownloadBlockSize)};
  EXPECT_EQ(Run(), DownloadOutcome::kFailed);
  EXPECT_EQ(dialog_.messages, std::vector<std::u16string>{u"system text: disk full"});
  // Unlike after a cancel, the run itself closes and deletes the partial file; the test calls no
  // discard.
  EXPECT_EQ(Package(), nullptr);
  EXPECT_FALSE(files_->IsWriting());
  EXPECT_FALSE(state_->DownloadComplete());
  EXPECT_TRUE(dialog_.Only("page").empty());
}

TEST_F(DownloadRunTest, NoTemporaryFileFailsTheRun) {
  // Without a temporary file there is no path to write to, so the run has to fail with a single
  // message and stay off page 3.
  files_->temp_fails = true;
  internet_.scripts = {Body(1000)};
  EXPECT_EQ(Run(), DownloadOutcome::kFailed);
  EXPECT_EQ(dialog_.Count("message"), 1);
  EXPECT_TRUE(dialog_.Only("page").empty());
}

TEST_F(DownloadRunTest, SecondDownloadOfTheRunReusesThePathAndIsIncompleteWhileItRuns) {
  internet_.scripts = {Body(1000)};
  EXPECT_EQ(Run(), DownloadOutcome::kCompleted);
  const std::u16string first_path = state_->PackagePath();
  // The rest of the test means something only if the first transfer was recorded as complete.
  ASSERT_TRUE(state_->DownloadComplete());

  // Back to page 2: a new worker, the same path; a cancel during it deletes the
  // partial file although the first transfer had completed.
  FakeResponse again = Body(3 * kDownloadBlockSize);
  again.before_read = [this](std::uint64_t delivered) {
    if (delivered == kDownloadBlockSize) state_->SignalCancel();
  };
  internet_.scripts = {again};
  internet_.accesses.clear();
  EXPECT_EQ(Run(), DownloadOutcome::kStopped);
  EXPECT_EQ(state_->PackagePath(), first_path);
  // The temporary file is made once and its path kept by the state, so the second download
  // overwrites the first package instead of leaving another file behind.
  EXPECT_EQ(files_->temp_files_made, 1);
  state_->DiscardIncompletePackage();
  EXPECT_EQ(Package(), nullptr);
}

// The failures the installer words itself are told in the run's language;
// what the system says stays the system's. Both attempts meet the failure.
struct WordedFailureCase {
  const char* name;
  FakeResponse response;
  // When set, it replaces the code and text that the fake internet reports for a failure; when
  // empty, the fake keeps its own.
  std::optional<SystemError> system_error;
  // A plain function pointer, so a case can name a text function directly or fix its other
  // arguments in a lambda without captures.
  std::u16string (*expected)(std::int32_t language);
};

class DownloadFailureLanguageTest : public DownloadRunTest, public ::testing::WithParamInterface<WordedFailureCase> {};

TEST_P(DownloadFailureLanguageTest, OwnTextsFollowTheLanguage) {
  const std::u16string english = GetParam().expected(ELanguage_English);
  for (const std::int32_t language :
       {ELanguage_English, ELanguage_French, ELanguage_German, ELanguage_Spanish, ELanguage_Italian}) {
    SCOPED_TRACE("language " + std::to_string(language));
    // The loop reuses one fixture, so the lists must start empty for each language or the message
    // count of 1 would fail from the second one on.
    dialog_.messages.clear();
    internet_.accesses.clear();
    internet_.failure_error = GetParam().system_error;
    internet_.scripts = {GetParam().response, GetParam().response};
    EXPECT_EQ(Run(kAddress, language), DownloadOutcome::kFailed);
    ASSERT_EQ(dialog_.messages.size(), 1u);
    EXPECT_EQ(dialog_.messages[0], GetParam().expected(language));
    // The expected text comes from the same functions the run is held to, so equality alone would
    // not reveal one that ignores the language. English is left out, as it would be compared with
    // itself.
    if (language != ELanguage_English) EXPECT_NE(dialog_.messages[0], english) << "not translated";
  }
}

// Stalled and NoSystemText are system errors that still get the installer's own words: the timeout
// code replaces the system's text even though there is one, and an empty system text leads to the
// unknown-error sentence with the code 12345.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadFailureLanguageTest,
    ::testing::Values(
        WordedFailureCase{"NotFound",
                          With(Body(10),
                               [](FakeResponse& r) {
                                 r.status = 404;
                                 r.status_text = u"Not Found";
                               }),
                          std::nullopt,
                          [](std::int32_t language) { return HttpStatusErrorText(language, 404, u"Not Found"); }},
        WordedFailureCase{"CutShort", With(Body(1000), [](FakeResponse& r) { r.content_length = u"4000"; }),
                          std::nullopt,
                          [](std::int32_t language) { return TruncatedBodyErrorText(language, 1000, 4000); }},
        WordedFailureCase{"NoLength", With(Body(10), [](FakeResponse& r) { r.content_length.reset(); }), std::nullopt,
                          &MissingLengthErrorText},
        // The stall bound met: the system would only say that it timed out.
        WordedFailureCase{"Stalled", With(Body(10), [](FakeResponse& r) { r.open_fails = true; }),
                          SystemError{kInternetTimeoutCode, u"The operation timed out"}, &NoResponseErrorText},
        WordedFailureCase{"NoSystemText", With(Body(10), [](FakeResponse& r) { r.open_fails = true; }),
                          SystemError{12345, u""},
                          [](std::int32_t language) { return UnknownErrorText(language, 12345); }}),
    [](const auto& info) { return info.param.name; });

TEST_F(DownloadRunTest, TheSystemsOwnTextStaysInEveryLanguage) {
  FakeResponse unreachable = Body(10);
  unreachable.open_fails = true;
  // The text is not empty and the code is not treated as a timeout, so the system's words are
  // shown unchanged in a French run.
  internet_.failure_error = SystemError{12029, u"The attempt to connect to the server failed."};
  internet_.scripts = {unreachable, unreachable};
  EXPECT_EQ(Run(kAddress, ELanguage_French), DownloadOutcome::kFailed);
  EXPECT_EQ(dialog_.messages, std::vector<std::u16string>{u"The attempt to connect to the server failed."});

  dialog_.messages.clear();
  internet_.accesses.clear();
  internet_.failure_error.reset();
  // The write fails within the first block. One response is enough for this run, because a file
  // failure is not retried.
  files_->write_fails_at = 10;
  files_->failure_error = SystemError{112, u"Disk full."};
  internet_.scripts = {Body(5 * kDownloadBlockSize)};
  EXPECT_EQ(Run(kAddress, ELanguage_Italian), DownloadOutcome::kFailed);
  EXPECT_EQ(dialog_.messages, std::vector<std::u16string>{u"Disk full."});
}

TEST_F(DownloadRunTest, TheUnusableAddressIsToldInTheLanguage) {
  EXPECT_EQ(Run(u"ftp://download.example/p.msi", ELanguage_German), DownloadOutcome::kFailed);
  EXPECT_EQ(dialog_.messages, std::vector<std::u16string>{UnsupportedAddressErrorText(ELanguage_German)});
  // Shows that the German text is not just the English one passed through.
  EXPECT_NE(dialog_.messages[0], UnsupportedAddressErrorText(ELanguage_English));
}

}  // namespace
}  // namespace zantu
