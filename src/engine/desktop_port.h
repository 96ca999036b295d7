#pragma once
// The all-users desktop, where the installer's own link is removed while it
// runs.
#include <optional>
#include <string>

namespace zantu {

class DesktopPort {
 public:
  virtual ~DesktopPort() = default;
  // SHGetSpecialFolderPathW(CSIDL_COMMON_DESKTOPDIRECTORY), not created;
  // nullopt when unknown.
  [[nodiscard]] virtual std::optional<std::u16string> CommonDesktopFolder() = 0;
  // DeleteFileW of a link file on that desktop; failure is of no interest to
  // the caller.
  virtual void DeleteLink(const std::u16string& path) = 0;
};

}  // namespace zantu
