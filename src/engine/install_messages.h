#pragma once
// The installation's failure messages in the five languages. A small table of
// their own, kept beside the text catalogue.
#include <cstdint>
#include <string>

namespace zantu {

enum class InstallMessage : std::int32_t {
  kPackageRefused = 0,   // the signature check refused the package
  kCannotStart = 1,      // the package's installer could not be started
  kInstallerFailed = 2,  // the installer ended with a failure exit code
};
inline constexpr std::int32_t kInstallMessageCount = 3;

// The text in the language (ELanguage 1 English, 2 French, 3 German, 4
// Spanish, 5 Italian; 0 or any other number gives English). The exit code
// appears in kInstallerFailed's text only.
std::u16string InstallMessageText(InstallMessage message, std::int32_t language, std::uint32_t exit_code = 0);

}  // namespace zantu
