#pragma once
// Every port of the finish but the registry in one recorder, so a test sees
// the order of what the steps did across ports in one log.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "finish/finish_desktop_link.h"
#include "finish/finish_finalize.h"
#include "finish/finish_language_port.h"
#include "finish/report_port.h"
#include "platform/utf16.h"

namespace zantu::testing {

class RecordingFinish final : public ReportPort, public DesktopLinkPort, public LaunchPort, public FinishLanguagePort {
 public:
  // ReportPort
  void Send(const InstallationReport& r) override {
    Log("report " + Utf16ToUtf8(r.name) + "|" + Utf16ToUtf8(r.email) + "|" + Utf16ToUtf8(r.country_code) + "|" +
        Utf16ToUtf8(r.language_code) + "|" + Utf16ToUtf8(r.wid));
  }
  // DesktopLinkPort
  std::optional<std::u16string> CommonDesktopFolder() override { return desktop; }
  void DeleteLink(const std::u16string& path) override { Log("delete " + Utf16ToUtf8(path)); }
  void CreateShellLink(const std::u16string& link, const std::u16string& target) override {
    Log("link " + Utf16ToUtf8(link) + " -> " + Utf16ToUtf8(target));
  }
  // LaunchPort
  void OpenAddress(const std::u16string& address) override { Log("open " + Utf16ToUtf8(address)); }
  bool ParsesAsWebAddress(const std::u16string& address) override { return unparsed.count(address) == 0; }
  void StartProgram(const std::u16string& program, const std::u16string& folder) override {
    Log("start " + Utf16ToUtf8(program) + " in " + Utf16ToUtf8(folder));
  }
  bool FileExists(const std::u16string& path) override { return files.count(path) != 0; }
  void Wait(std::uint32_t milliseconds) override {
    Log("wait " + std::to_string(milliseconds));
    if (during_wait) during_wait();
  }
  void MakeTopmost(std::uint32_t window) override { Log("topmost " + std::to_string(window)); }
  // FinishLanguagePort
  std::u16string LanguageCode() const override { return language_code; }
  void SaveCurrentLanguage() override { Log("save language"); }

  std::optional<std::u16string> desktop = u"C:\\users\\Public\\Desktop";
  std::set<std::u16string> files;
  // Addresses Windows' parser is made to refuse.
  std::set<std::u16string> unparsed;
  std::u16string language_code = u"en";
  // Runs inside every Wait, as another program runs while the finish pauses.
  std::function<void()> during_wait;
  // When set, its answer is appended to every entry, e.g. the state of a
  // registry value, so the log also shows when registry steps ran.
  std::function<std::string()> note;
  std::vector<std::string> log;

 private:
  void Log(std::string entry) {
    if (note) entry += " [" + note() + "]";
    log.push_back(std::move(entry));
  }
};

}  // namespace zantu::testing
