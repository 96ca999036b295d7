#pragma once
// What the finish and the two finishing options need from Windows: the
// all-users desktop with the shell link writer, the finish's own port and the
// installation report.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/desktop_win.h"
#include "finish/current_language.h"
#include "finish/finish_desktop_link.h"
#include "finish/finish_finalize.h"
#include "finish/finish_runner.h"
#include "finish/report_port.h"

namespace zantu {

// The result codes of CreateShellLink.
using ShellLinkResult = long;  // HRESULT

// Writes a shell link at `link` to the full path of `target`, with an empty
// description, and remembers the link file as the object's file. Returns the
// code of the last call made: E_FAIL when the target's full path cannot be
// made or the link path does not fit 260 characters (nothing is saved then),
// else the code of object creation, SetPath, SetDescription or Save. COM must
// be initialised on the calling thread.
ShellLinkResult CreateShellLink(const std::u16string& link, const std::u16string& target);

class WinDesktopLink final : public DesktopLinkPort {
 public:
  // The dialog's window, for the special-folder lookup.
  explicit WinDesktopLink(HWND owner) : desktop_(owner) {}
  std::optional<std::u16string> CommonDesktopFolder() override { return desktop_.CommonDesktopFolder(); }
  void DeleteLink(const std::u16string& path) override { desktop_.DeleteLink(path); }
  void CreateShellLink(const std::u16string& link, const std::u16string& target) override;

 private:
  WinDesktop desktop_;
};

class WinLaunch final : public LaunchPort {
 public:
  void OpenAddress(const std::u16string& address) override;
  bool ParsesAsWebAddress(const std::u16string& address) override;
  void StartProgram(const std::u16string& program, const std::u16string& folder) override;
  bool FileExists(const std::u16string& path) override;
  void Wait(std::uint32_t milliseconds) override;
  void MakeTopmost(std::uint32_t window) override;
};

// SendInstallationReport with the current network bounds.
class WinInstallationReport final : public ReportPort {
 public:
  void Send(const InstallationReport& report) override;
};

// The finish's ports on Windows, for the dialog's window. The registry and
// the language manager must outlive the object.
class WinFinishPorts {
 public:
  WinFinishPorts(HWND owner, RegistryPort& registry, AsLanguage_Manager& language)
      : desktop_(owner), language_(language), ports_{registry, language_, report_, desktop_, launch_} {}
  WinFinishPorts(const WinFinishPorts&) = delete;
  WinFinishPorts& operator=(const WinFinishPorts&) = delete;
  FinishPorts& ports() { return ports_; }

 private:
  WinDesktopLink desktop_;
  WinLaunch launch_;
  WinInstallationReport report_;
  CurrentLanguage language_;
  FinishPorts ports_;
};

}  // namespace zantu
