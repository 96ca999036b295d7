// The move-only handle owners of platform/win.
#include <gtest/gtest.h>

#include "platform/win/handles_win.h"

namespace zantu::systest {
namespace {

// A kind of handle whose close sets an error of its own, as a failing close does.
struct NoisyCloseTraits {
  using Handle = int;
  static Handle Invalid() { return 0; }
  static void Close(Handle) { SetLastError(ERROR_INVALID_HANDLE); }
};

TEST(UniqueHandle, ClosingKeepsTheLastErrorOfTheFailureBeforeIt) {
  UniqueHandle<NoisyCloseTraits> handle(7);
  SetLastError(ERROR_FILE_NOT_FOUND);
  handle.reset();
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_FALSE(handle);

  {
    UniqueHandle<NoisyCloseTraits> going(8);
    SetLastError(ERROR_ACCESS_DENIED);
  }
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST(UniqueHandle, ClosesARealHandleOnce) {
  ScopedHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  ASSERT_TRUE(event);
  const HANDLE raw = event.get();
  event.reset();
  EXPECT_FALSE(event);
  DWORD flags = 0;
  EXPECT_FALSE(GetHandleInformation(raw, &flags)) << "the event was not closed";
}

}  // namespace
}  // namespace zantu::systest
