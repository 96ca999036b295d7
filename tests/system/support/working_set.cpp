#include "support/working_set.h"
// After windows.h:
#include <psapi.h>

#include <algorithm>

namespace zantu::systest {

namespace {
constexpr DWORD kSampleMs = 5;
}  // namespace

SIZE_T WorkingSetOf(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  return GetProcessMemoryInfo(process, &counters, sizeof counters) ? counters.WorkingSetSize : 0;
}

WorkingSetWatch::WorkingSetWatch(HANDLE process)
    : thread_([this, process] {
        // The current process's pseudo-handle is never signalled: then this
        // only paces the samples.
        while (!stop_ && WaitForSingleObject(process, kSampleMs) == WAIT_TIMEOUT)
          largest_ = std::max<SIZE_T>(largest_, WorkingSetOf(process));
      }) {}

SIZE_T WorkingSetWatch::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  return largest_;
}

}  // namespace zantu::systest
