#pragma once
// A debug-output monitor as DebugView is one: it opens the shared buffer that
// OutputDebugString writes into and collects every line with the id of the
// process that wrote it. One monitor at a time per session.
#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zantu::systest {

class DebugOutputMonitor {
 public:
  struct Line {
    DWORD process_id;
    std::string text;
  };

  // Creates the buffer and its two events and starts collecting; started()
  // says whether that worked.
  DebugOutputMonitor();
  // Stops collecting and closes the buffer.
  ~DebugOutputMonitor();
  DebugOutputMonitor(const DebugOutputMonitor&) = delete;
  DebugOutputMonitor& operator=(const DebugOutputMonitor&) = delete;

  bool started() const { return started_; }
  std::vector<Line> Lines() const;
  // Waits (bounded) for a line of that process whose text is exactly `text`.
  bool WaitForLine(DWORD process_id, const std::string& text, DWORD timeout_ms) const;
  // Every line of that process, one per row, for failure messages.
  std::string LinesOf(DWORD process_id) const;

 private:
  void Collect();

  HANDLE section_ = nullptr;
  const char* view_ = nullptr;
  HANDLE buffer_ready_ = nullptr;
  HANDLE data_ready_ = nullptr;
  HANDLE stop_ = nullptr;
  bool started_ = false;
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  std::thread collector_;
};

}  // namespace zantu::systest
