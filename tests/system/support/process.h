#pragma once
// Starting the real installer (or another program) as a separate process and
// making sure it is gone when the test ends.
#include <windows.h>

#include <string>

namespace zantu::systest {

class ChildProcess {
 public:
  ChildProcess() = default;
  // Starts `path` with the argument text (appended after the quoted path), in
  // `folder` as its current folder (empty: this program's).
  static ChildProcess Start(const std::wstring& path, const std::wstring& arguments = L"",
                            const std::wstring& folder = L"");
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

// The text as one command-line argument that CommandLineToArgvW (and the C
// run-time) gives back unchanged: between double quotes, with the quotes in
// it and the backslashes before them escaped.
std::wstring QuotedArgument(const std::wstring& text);

// Runs a program to its end and returns its exit code, or -1 on time-out.
long RunToEnd(const std::wstring& path, const std::wstring& arguments, DWORD timeout_ms = 60000);

}  // namespace zantu::systest
