#include "finish/finish_desktop_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf16.h"

namespace zantu {
namespace {

class RecordingShell : public DesktopLinkPort {
 public:
  std::optional<std::u16string> CommonDesktopFolder() override { return desktop; }
  void CreateShellLink(const std::u16string& link, const std::u16string& target) override {
    calls.push_back("create " + Utf16ToUtf8(link) + " -> " + Utf16ToUtf8(target));
  }
  void DeleteLink(const std::u16string& link) override { calls.push_back("delete " + Utf16ToUtf8(link)); }
  std::optional<std::u16string> desktop = u"C:\\users\\Public\\Desktop";
  std::vector<std::string> calls;
};

TEST(FinishDesktopLink, CheckedCreatesTheLinkUncheckedDeletesIt) {
  RecordingShell shell;
  ApplyDesktopShortcutOption(true, u"D:\\My Apps\\ZANTU PC Cleaner", shell);
  ApplyDesktopShortcutOption(false, u"D:\\My Apps\\ZANTU PC Cleaner", shell);
  EXPECT_EQ(shell.calls, (std::vector<std::string>{
                             "create C:\\users\\Public\\Desktop\\ZANTU PC Cleaner.lnk -> D:\\My Apps\\ZANTU PC "
                             "Cleaner\\ZANTU PC Cleaner.exe",
                             "delete C:\\users\\Public\\Desktop\\ZANTU PC Cleaner.lnk",
                         }));
}

TEST(FinishDesktopLink, UnknownDesktopFolderDoesNothing) {
  RecordingShell shell;
  shell.desktop.reset();
  ApplyDesktopShortcutOption(true, u"D:\\Z", shell);
  ApplyDesktopShortcutOption(false, u"D:\\Z", shell);
  EXPECT_TRUE(shell.calls.empty());
}

}  // namespace
}  // namespace zantu
