/*
 * Drives DownloadState through a fake file layer, covering the package path, the open package
 * file, the complete mark and the cancel flag. The fixture hands the fake to the state and keeps a
 * raw pointer, which tests use to switch on failures and read counters. Some tests run several
 * threads, because a worker writes while the cancel path closes and deletes the same file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/download_state.h"
#include "fakes/fake_package_files.h"

namespace zantu {
namespace {

using testing::FakePackageFiles;

class DownloadStateTest : public ::testing::Test {
 protected:
  DownloadStateTest() {
    auto files = std::make_unique<FakePackageFiles>();
    // Taken before the move, which leaves files null. The pointer is usable only while state_
    // keeps the fake alive.
    files_ = files.get();
    state_ = std::make_unique<DownloadState>(std::move(files));
  }
  FakePackageFiles* files_;
  std::unique_ptr<DownloadState> state_;
};

TEST_F(DownloadStateTest, PackagePathIsMadeOnceWithTheZantuPrefixEvenFromManyThreads) {
  std::vector<std::u16string> seen(8);
  std::vector<std::thread> threads;
  // Each thread writes its own element and the vector is not resized meanwhile, so state_ is all
  // they share. The joins come before the results are read.
  for (auto& s : seen) threads.emplace_back([&] { s = state_->PackagePath(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(files_->temp_files_made, 1);
  for (const auto& s : seen) EXPECT_EQ(s, seen[0]);
  EXPECT_NE(seen[0].find(u"\\ZAN"), std::u16string::npos);
}

TEST_F(DownloadStateTest, PackagePathIsTriedAgainAfterAFailure) {
  files_->temp_fails = true;
  EXPECT_EQ(state_->PackagePath(), u"");
  files_->temp_fails = false;
  // A failed try must not be remembered as the answer: the second call makes the file, and the
  // count below is 1.
  EXPECT_NE(state_->PackagePath(), u"");
  EXPECT_EQ(files_->temp_files_made, 1);
}

TEST_F(DownloadStateTest, CancelPathDeletesOnlyAnIncompletePackage) {
  const std::u16string path = state_->PackagePath();
  ASSERT_EQ(state_->OpenPackageFile(), DownloadState::OpenResult::kOpened);
  state_->ClosePackageFile();
  state_->SetDownloadComplete(true);
  state_->SignalCancel();
  state_->DiscardIncompletePackage();
  EXPECT_TRUE(files_->Exists(path));

  // Only the complete mark changes between the two discards, so it alone decides whether the file
  // stays.
  state_->SetDownloadComplete(false);
  state_->DiscardIncompletePackage();
  EXPECT_FALSE(files_->Exists(path));
  // Nothing there any more: no delete is tried.
  const int deletes = files_->deletes;
  state_->DiscardIncompletePackage();
  EXPECT_EQ(files_->deletes, deletes);
}

TEST_F(DownloadStateTest, CancelFlagIsNeverCleared) {
  EXPECT_FALSE(state_->CancelRequested());
  state_->SignalCancel();
  state_->SignalCancel();
  EXPECT_TRUE(state_->CancelRequested());
  EXPECT_EQ(state_->OpenPackageFile(), DownloadState::OpenResult::kCancelled);
}

TEST_F(DownloadStateTest, WritesAfterTheCancelPathClosedTheFileAreSkipped) {
  ASSERT_EQ(state_->OpenPackageFile(), DownloadState::OpenResult::kOpened);
  const std::uint8_t block[] = {1, 2, 3};
  EXPECT_EQ(state_->WritePackageFile(block), DownloadState::WriteResult::kWritten);
  // The discard closes the open file itself. No cancel was signalled, so the next write is turned
  // away because the file is closed, not because of the flag.
  state_->DiscardIncompletePackage();
  EXPECT_EQ(state_->WritePackageFile(block), DownloadState::WriteResult::kNotOpen);
  EXPECT_FALSE(files_->Exists(state_->PackagePath()));
}

TEST_F(DownloadStateTest, WritesAndTheCancelPathNeverOverlap) {
  // The fake is not thread-safe: under ASan/UBSan any overlap of a write and a
  // close would show as a use of a cleared optional or a data race on the map.
  ASSERT_EQ(state_->OpenPackageFile(), DownloadState::OpenResult::kOpened);
  std::vector<std::uint8_t> block(4096, 7);
  std::thread writer([&] {
    // The result is ignored because the cancel path may close the file at any point in the loop,
    // so both written and not-open are fine.
    for (int i = 0; i < 2000; ++i) (void)state_->WritePackageFile(block);
  });
  std::this_thread::yield();
  state_->SignalCancel();
  state_->DiscardIncompletePackage();
  // The fake has no lock of its own, so the writer must have ended before the checks read it.
  writer.join();
  EXPECT_FALSE(files_->IsWriting());
  EXPECT_FALSE(files_->Exists(state_->PackagePath()));
}

TEST_F(DownloadStateTest, TheRunsEndRemovesEvenACompletePackage) {
  const std::u16string path = state_->PackagePath();
  ASSERT_EQ(state_->OpenPackageFile(), DownloadState::OpenResult::kOpened);
  state_->ClosePackageFile();
  state_->SetDownloadComplete(true);
  state_->RemovePackage();
  EXPECT_FALSE(files_->Exists(path));
  EXPECT_EQ(files_->deletes, 1);
  // A worker still running starts no transfer and makes no new file.
  EXPECT_EQ(state_->OpenPackageFile(), DownloadState::OpenResult::kCancelled);
  // The path outlives its file: forgetting it would make this call create a second temp file that
  // nobody removes.
  EXPECT_EQ(state_->PackagePath(), path);
  EXPECT_EQ(files_->temp_files_made, 1);
}

TEST_F(DownloadStateTest, TheRunsEndMakesNoFileWhenNoneWasMade) {
  state_->RemovePackage();
  // Once the run has ended, asking for a path gives an empty one instead of making a file.
  EXPECT_EQ(state_->PackagePath(), u"");
  EXPECT_EQ(files_->temp_files_made, 0);
  EXPECT_TRUE(files_->files.empty());
}

}  // namespace
}  // namespace zantu
