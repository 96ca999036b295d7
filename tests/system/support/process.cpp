/*
 * Wraps one process handle with a single owner: Start fills it, a move empties the source, and the
 * destructor ends the process through Kill. A failed start leaves the handle null, and the other
 * methods accept that state. RunToEnd builds on this, so a program that overruns its time is
 * killed when the local object goes out of scope.
 */
#include "support/process.h"

#include <utility>
#include <vector>

namespace zantu::systest {

ChildProcess ChildProcess::Start(const std::wstring& path, const std::wstring& arguments, const std::wstring& folder) {
  std::wstring command = L"\"" + path + L"\"";
  if (!arguments.empty()) command += L" " + arguments;
  // CreateProcessW may write into the command line, so it gets a mutable, null-terminated copy.
  std::vector<wchar_t> buffer(command.begin(), command.end());
  buffer.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  ChildProcess child;
  if (CreateProcessW(path.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     folder.empty() ? nullptr : folder.c_str(), &startup, &info)) {
    CloseHandle(info.hThread);
    child.process_ = info.hProcess;
    child.id_ = info.dwProcessId;
  }
  return child;
}

ChildProcess::~ChildProcess() { Kill(); }

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), id_(std::exchange(other.id_, 0)) {}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept {
  if (this != &other) {
    Kill();
    process_ = std::exchange(other.process_, nullptr);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

bool ChildProcess::WaitForExit(DWORD timeout_ms, DWORD* code) const {
  // With no process there is nothing to wait for, and *code stays untouched.
  if (!process_) return true;
  if (WaitForSingleObject(process_, timeout_ms) != WAIT_OBJECT_0) return false;
  if (code) GetExitCodeProcess(process_, code);
  return true;
}

bool ChildProcess::running() const { return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

void ChildProcess::Kill() {
  if (!process_) return;
  if (running()) {
    TerminateProcess(process_, 1);
    // Termination is asynchronous; waiting up to ten seconds lets the process release its files
    // before the caller goes on.
    WaitForSingleObject(process_, 10000);
  }
  CloseHandle(process_);
  process_ = nullptr;
}

std::wstring QuotedArgument(const std::wstring& text) {
  // For example, a\"b becomes "a\\\"b": one backslash before the quote gives 1 * 2 + 1 = 3.
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : text) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only before a quote: there they are doubled.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');  // before the closing quote
  return quoted + L"\"";
}

long RunToEnd(const std::wstring& path, const std::wstring& arguments, DWORD timeout_ms) {
  ChildProcess child = ChildProcess::Start(path, arguments);
  // A failed start is told apart from a time-out: -2 here, -1 below.
  if (!child.started()) return -2;
  DWORD code = 0;
  if (!child.WaitForExit(timeout_ms, &code)) return -1;
  return static_cast<long>(code);
}

}  // namespace zantu::systest
