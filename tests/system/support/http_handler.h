#pragma once
// The shell's "open" of http addresses (or of another scheme's), taken over by
// a test program. Wine's ShellExecute does not merge HKCU\Software\Classes
// into HKCR, so the handler is registered machine-wide:
// HKCR\<scheme>\shell\open\command, which lands in HKLM\Software\Classes.
#include <windows.h>

#include <optional>
#include <string>

namespace zantu::systest {

class ScopedHttpHandler {
 public:
  // Sets the default value of the command key to `command` (e.g. "\"x.exe\" \"%1\"").
  explicit ScopedHttpHandler(const std::wstring& command, const std::wstring& scheme = L"http");
  // Deletes the keys it created, or puts the previous command back.
  ~ScopedHttpHandler();
  ScopedHttpHandler(const ScopedHttpHandler&) = delete;
  ScopedHttpHandler& operator=(const ScopedHttpHandler&) = delete;

  bool registered() const { return registered_; }

 private:
  std::wstring command_key_;
  std::wstring created_root_;  // the outermost key that did not exist before; empty if all did
  std::optional<std::wstring> previous_command_;
  bool registered_ = false;
};

}  // namespace zantu::systest
