#pragma once
// Starting the real installer (or another program) as a separate process and
// making sure it is gone when the test ends.
#include <windows.h>

#include <string>

namespace zantu::systest {

class ChildProcess {
 public:
  ChildProcess() = default;
  // Starts `path` with the argument text (appended after the quoted path).
  static ChildProcess Start(const std::wstring& path, const std::wstring& arguments = L"");
  ~ChildProcess();  // kills the process if it still runs
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&& other) noexcept;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return process_ != nullptr; }
  DWORD id() const { return id_; }
  HANDLE handle() const { return process_; }
  // True when it ended within the time; the exit code then in *code.
  bool WaitForExit(DWORD timeout_ms, DWORD* code = nullptr) const;
  bool running() const;
  void Kill();

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

// Runs a program to its end and returns its exit code, or -1 on time-out.
long RunToEnd(const std::wstring& path, const std::wstring& arguments, DWORD timeout_ms = 60000);

}  // namespace zantu::systest
