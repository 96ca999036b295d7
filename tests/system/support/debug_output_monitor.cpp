/*
 * Captures what processes write with OutputDebugString on a thread of its own and lets tests
 * search it by process id. The constructor opens the named buffer and events and starts Collect(),
 * which appends each message to lines_ under mutex_. The waiting methods poll copies taken through
 * Lines(), so no lock is held while lines are compared.
 */
#include "support/debug_output_monitor.h"

#include <cstring>

#include "support/wait.h"

namespace zantu::systest {

namespace {
// The buffer's layout: the writer's process id, then a NUL-terminated text.
constexpr DWORD kBufferBytes = 4096;
}  // namespace

DebugOutputMonitor::DebugOutputMonitor() {
  buffer_ready_ = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_BUFFER_READY");
  data_ready_ = CreateEventW(nullptr, FALSE, FALSE, L"DBWIN_DATA_READY");
  // Manual-reset, unlike the two named events: once set it stays set, so the collector can't miss
  // it.
  stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  section_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kBufferBytes, L"DBWIN_BUFFER");
  if (!buffer_ready_ || !data_ready_ || !stop_ || !section_) return;
  view_ = static_cast<const char*>(MapViewOfFile(section_, FILE_MAP_READ, 0, 0, kBufferBytes));
  if (!view_) return;
  started_ = true;
  collector_ = std::thread([this] { Collect(); });
}

DebugOutputMonitor::~DebugOutputMonitor() {
  // The thread must end before the view is unmapped, since Collect() reads from it.
  if (stop_) SetEvent(stop_);
  if (collector_.joinable()) collector_.join();
  if (view_) UnmapViewOfFile(view_);
  for (HANDLE h : {section_, buffer_ready_, data_ready_, stop_})
    if (h) CloseHandle(h);
}

void DebugOutputMonitor::Collect() {
  const HANDLE waits[] = {data_ready_, stop_};
  for (;;) {
    // Gives the buffer to the next writer. The previous text has already been copied by now, so it
    // can't be overwritten half-read.
    SetEvent(buffer_ready_);
    // If both are signalled, the lower index wins, so a message already waiting is still taken
    // before the stop.
    if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) return;
    DWORD process_id = 0;
    std::memcpy(&process_id, view_, sizeof process_id);
    const char* text = view_ + sizeof process_id;
    // Bounded to 4096 - 4 = 4092 bytes, so a text without its NUL is not read past the view.
    const std::size_t length = strnlen(text, kBufferBytes - sizeof process_id);
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back({process_id, std::string(text, length)});
  }
}

std::vector<DebugOutputMonitor::Line> DebugOutputMonitor::Lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

bool DebugOutputMonitor::WaitForLine(DWORD process_id, const std::string& text, DWORD timeout_ms) const {
  return WaitUntil(
      [&] {
        for (const Line& line : Lines())
          if (line.process_id == process_id && line.text == text) return true;
        return false;
      },
      timeout_ms);
}

std::optional<std::string> TraceWhat(std::string_view line, std::string_view source) {
  const std::string start = "ZantuSetup: " + std::string(source) + "(";
  if (line.substr(0, start.size()) != start) return std::nullopt;
  line.remove_prefix(start.size());
  std::size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  // With source "a.cpp", "ZantuSetup: a.cpp(42): done\n" is "42): done\n" here: digits is 2, "): "
  // follows, and "done" is returned.
  if (digits == 0 || line.substr(digits, 3) != "): " || line.empty() || line.back() != '\n') return std::nullopt;
  line.remove_prefix(digits + 3);
  line.remove_suffix(1);
  return std::string(line);
}

bool DebugOutputMonitor::WaitForTrace(DWORD process_id, std::string_view source, std::string_view what,
                                      DWORD timeout_ms) const {
  return WaitUntil(
      [&] {
        for (const Line& line : Lines())
          if (line.process_id == process_id && TraceWhat(line.text, source) == what) return true;
        return false;
      },
      timeout_ms);
}

std::string DebugOutputMonitor::LinesOf(DWORD process_id) const {
  std::string all;
  for (const Line& line : Lines())
    if (line.process_id == process_id) all += line.text;
  return all.empty() ? "(no lines)" : all;
}

}  // namespace zantu::systest
