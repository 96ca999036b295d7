#pragma once
// The all-users desktop, where the installer's own link is removed while it
// runs.
#include <optional>
#include <string>

// <windows.h> maps DeleteFile to DeleteFileW; the port's operation keeps its
// own name in every file that sees both. Windows code calls DeleteFileW.
#ifdef DeleteFile
#undef DeleteFile
#endif

namespace zantu {

class DesktopPort {
 public:
  virtual ~DesktopPort() = default;
  // SHGetSpecialFolderPathW(CSIDL_COMMON_DESKTOPDIRECTORY), not created;
  // nullopt when unknown.
  [[nodiscard]] virtual std::optional<std::u16string> CommonDesktopFolder() = 0;
  // DeleteFileW; failure is of no interest to the caller.
  virtual void DeleteFile(const std::u16string& path) = 0;
};

}  // namespace zantu
