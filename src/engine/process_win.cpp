/*
 * Starts a child process in an explicit folder and wraps its handle for waiting and reading the
 * exit code. Start settles the program and folder from the command and the system folder, and
 * returns nullptr when a needed folder is missing or the launch fails. The returned object owns
 * the process handle, and ExitCode is useful once Wait has reported kEnded.
 */
#include "engine/process_win.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "platform/win/handles_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

std::wstring SystemFolder() {
  std::vector<wchar_t> folder(MAX_PATH);
  UINT length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  // When the buffer is too small the call returns the size needed, terminator included; on success
  // it returns the length without it. A result at or above the buffer size therefore means a
  // retry.
  if (length >= folder.size()) {
    folder.resize(length + 1);
    length = GetSystemDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  }
  if (length == 0 || length >= folder.size()) return {};
  return std::wstring(folder.data(), length);
}

class WinProcess : public StartedProcessPort {
 public:
  explicit WinProcess(ScopedHandle process) : process_(std::move(process)) {}
  WaitResult Wait(std::optional<std::uint32_t> timeout_ms) override {
    switch (WaitForSingleObject(process_.get(), timeout_ms ? *timeout_ms : INFINITE)) {
      case WAIT_OBJECT_0:
        return WaitResult::kEnded;
      case WAIT_TIMEOUT:
        return WaitResult::kTimedOut;
      default:
        return WaitResult::kFailed;
    }
  }
  std::optional<std::uint32_t> ExitCode() override {
    DWORD code = 0;
    // The call succeeds with STILL_ACTIVE while the process runs, so that value is not passed on
    // as an exit code.
    if (!GetExitCodeProcess(process_.get(), &code) || code == STILL_ACTIVE) return std::nullopt;
    return code;
  }

 private:
  ScopedHandle process_;
};

}  // namespace

std::unique_ptr<StartedProcessPort> WinProcesses::Start(const ProcessCommand& command) {
  const std::wstring system_folder = SystemFolder();
  // The system folder's msiexec.exe, so that no msiexec.exe in the current or
  // the program's folder is run instead.
  std::wstring application;
  if (command.system_msiexec) {
    if (system_folder.empty()) return nullptr;
    application = system_folder + L"\\msiexec.exe";
  }
  const std::wstring folder =
      command.working_folder.empty() ? system_folder : std::wstring(Wide(command.working_folder));
  // Gives up when no folder was asked for and the system folder lookup failed.
  if (folder.empty()) return nullptr;
  // CreateProcessW may write into the command line, so it gets a copy.
  std::vector<wchar_t> command_line(command.command_line.begin(), command.command_line.end());
  // The copied range has no terminator, which CreateProcessW needs.
  command_line.push_back(L'\0');
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info = {};
  if (!CreateProcessW(application.empty() ? nullptr : application.c_str(), command_line.data(), nullptr, nullptr, FALSE,
                      0, nullptr, folder.c_str(), &startup, &info)) {
    return nullptr;
  }
  const ScopedHandle thread(info.hThread);
  ScopedHandle process(info.hProcess);
  return std::make_unique<WinProcess>(std::move(process));
}

}  // namespace zantu
