#pragma once
// The working set of a process, read now or sampled while something runs.
#include <windows.h>

#include <atomic>
#include <thread>

namespace zantu::systest {

// The process's working set in bytes; 0 when it cannot be read.
SIZE_T WorkingSetOf(HANDLE process);

// Samples the working set of a process every few milliseconds on a thread of
// its own, until stopped or until the process ends, and keeps the largest.
class WorkingSetWatch {
 public:
  explicit WorkingSetWatch(HANDLE process);
  ~WorkingSetWatch() { Stop(); }
  WorkingSetWatch(const WorkingSetWatch&) = delete;
  WorkingSetWatch& operator=(const WorkingSetWatch&) = delete;
  // Ends the sampling; the largest working set seen.
  SIZE_T Stop();

 private:
  std::atomic<bool> stop_{false};
  std::atomic<SIZE_T> largest_{0};
  std::thread thread_;
};

}  // namespace zantu::systest
