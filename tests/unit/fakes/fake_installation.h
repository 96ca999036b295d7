#pragma once
// Fakes of the installation's ports: packages held by path, processes that
// run for a given number of polls and end with a given code, and a desktop.
// Every call lands in one shared journal, so order across ports is visible.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/desktop_port.h"
#include "engine/package_port.h"
#include "engine/process_port.h"
#include "platform/utf16.h"

namespace zantu::testing {

struct FakePackage {
  bool signature_ok = true;
  std::u16string signer = u"ZANTU PC Utilities";
  std::optional<std::array<std::uint8_t, 2>> first_bytes = std::array<std::uint8_t, 2>{'M', 'Z'};
  bool msi_resource_129 = false;
};

class FakeInstallation : public PackagePort, public ProcessPort, public DesktopPort {
 public:
  std::map<std::u16string, FakePackage> packages;
  std::vector<std::string> journal;
  std::vector<ProcessCommand> started;
  // Commands (by exact command line) that fail to start.
  std::set<std::u16string> unstartable;
  // The installer (the last command started) runs this many polls...
  int installer_polls = 3;
  // ...and ends with this code (nullopt: no code to be had).
  std::optional<std::uint32_t> installer_exit_code = 0;
  std::optional<std::u16string> desktop = u"C:\\Users\\Public\\Desktop";
  int held_open = 0;  // packages currently held

  std::unique_ptr<HeldPackagePort> Hold(const std::u16string& path) override {
    journal.push_back("hold " + Utf16ToUtf8(path));
    const auto it = packages.find(path);
    if (it == packages.end()) return nullptr;
    return std::make_unique<Held>(*this, it->second);
  }

  std::unique_ptr<StartedProcessPort> Start(const ProcessCommand& command) override {
    journal.push_back(std::string(command.system_msiexec ? "msiexec: " : "start: ") +
                      Utf16ToUtf8(command.command_line) + (held_open > 0 ? " [held]" : ""));
    started.push_back(command);
    if (unstartable.count(command.command_line) != 0) return nullptr;
    const bool removal = command.command_line.find(u"/uninstall") != std::u16string::npos;
    return std::make_unique<Process>(*this, removal ? 0 : installer_polls, removal ? 1605 : installer_exit_code);
  }

  std::optional<std::u16string> CommonDesktopFolder() override { return desktop; }
  void DeleteLink(const std::u16string& path) override { journal.push_back("delete " + Utf16ToUtf8(path)); }

 private:
  class Held : public HeldPackagePort {
   public:
    Held(FakeInstallation& owner, const FakePackage& p) : owner_(owner), p_(p) { ++owner_.held_open; }
    ~Held() override {
      --owner_.held_open;
      owner_.journal.push_back("release");
    }
    bool VerifySignature(const std::u16string& trusted_publisher) override {
      owner_.journal.push_back("verify");
      return p_.signature_ok && (trusted_publisher.empty() || trusted_publisher == p_.signer);
    }
    std::optional<std::array<std::uint8_t, 2>> FirstTwoBytes() override { return p_.first_bytes; }
    bool HasMsiResource129() override { return p_.msi_resource_129; }

   private:
    FakeInstallation& owner_;
    const FakePackage& p_;
  };

  class Process : public StartedProcessPort {
   public:
    Process(FakeInstallation& owner, int polls, std::optional<std::uint32_t> code)
        : owner_(owner), polls_left_(polls), code_(code) {}
    WaitResult Wait(std::optional<std::uint32_t> timeout_ms) override {
      if (!timeout_ms) {
        owner_.journal.push_back("wait");
        polls_left_ = 0;
        return WaitResult::kEnded;
      }
      if (*timeout_ms != 50) owner_.journal.push_back("wait " + std::to_string(*timeout_ms));
      if (polls_left_ == 0) return WaitResult::kEnded;
      --polls_left_;
      return WaitResult::kTimedOut;
    }
    std::optional<std::uint32_t> ExitCode() override { return polls_left_ == 0 ? code_ : std::nullopt; }

   private:
    FakeInstallation& owner_;
    int polls_left_;
    std::optional<std::uint32_t> code_;
  };
};

}  // namespace zantu::testing
