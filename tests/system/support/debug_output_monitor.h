#pragma once
// A debug-output monitor as DebugView is one: it opens the shared buffer that
// OutputDebugString writes into and collects every line with the id of the
// process that wrote it. One monitor at a time per session.
#include <windows.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zantu::systest {

// What a trace line written in `source` (its path from the project's root)
// says, without its place and its line end; nullopt for any other line.
std::optional<std::string> TraceWhat(std::string_view line, std::string_view source);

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
  // Waits (bounded) for a trace line of that process written in `source` (its
  // path from the project's root), at whatever line, that says `what`:
  // "ZantuSetup: <source>(<line>): <what>\n".
  bool WaitForTrace(DWORD process_id, std::string_view source, std::string_view what, DWORD timeout_ms) const;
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
