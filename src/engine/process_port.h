#pragma once
// Starting and waiting for the processes of the installation: CreateProcessW,
// WaitForSingleObject and GetExitCodeProcess.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace zantu {

struct ProcessCommand {
  // Start the system folder's msiexec.exe as the program (lpApplicationName);
  // otherwise no program is named and the command line's first token is run.
  bool system_msiexec = false;
  // The command line exactly as the program receives it.
  std::u16string command_line;
  // The folder the process starts in. Empty: the system folder. Never the
  // installer's own current folder, which is usually the download folder and
  // may hold a DLL planted for the child to load.
  std::u16string working_folder;

  bool operator==(const ProcessCommand&) const = default;
};

enum class WaitResult { kEnded, kTimedOut, kFailed };

class StartedProcessPort {
 public:
  virtual ~StartedProcessPort() = default;
  // Waits for the process to end; no time-out waits without limit.
  virtual WaitResult Wait(std::optional<std::uint32_t> timeout_ms) = 0;
  // The exit code once the process has ended; nullopt when it cannot be had.
  [[nodiscard]] virtual std::optional<std::uint32_t> ExitCode() = 0;
};

class ProcessPort {
 public:
  virtual ~ProcessPort() = default;
  // Starts the process (handles not inherited, creation flags 0, the caller's
  // environment, the command's working folder); nullptr when it did not start.
  [[nodiscard]] virtual std::unique_ptr<StartedProcessPort> Start(const ProcessCommand& command) = 0;
};

}  // namespace zantu
