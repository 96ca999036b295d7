#include "support/http_handler.h"

#include <iterator>

#include "support/installer_state.h"

namespace zantu::systest {

namespace {
constexpr const wchar_t* kKeyChain[] = {
    L"Software\\Classes\\http",
    L"Software\\Classes\\http\\shell",
    L"Software\\Classes\\http\\shell\\open",
    L"Software\\Classes\\http\\shell\\open\\command",
};
constexpr const wchar_t* kCommandKey = kKeyChain[std::size(kKeyChain) - 1];
}  // namespace

ScopedHttpHandler::ScopedHttpHandler(const std::wstring& command) {
  for (const wchar_t* key : kKeyChain) {
    if (!KeyExists(HKEY_LOCAL_MACHINE, key)) {
      created_root_ = key;
      break;
    }
  }
  if (created_root_.empty()) previous_command_ = ReadString(HKEY_LOCAL_MACHINE, kCommandKey, L"");
  registered_ = WriteString(HKEY_LOCAL_MACHINE, kCommandKey, L"", command);
}

ScopedHttpHandler::~ScopedHttpHandler() {
  if (!created_root_.empty()) {
    DeleteTree(HKEY_LOCAL_MACHINE, created_root_);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, created_root_.c_str());
    return;
  }
  if (previous_command_) {
    WriteString(HKEY_LOCAL_MACHINE, kCommandKey, L"", *previous_command_);
    return;
  }
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kCommandKey, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    RegDeleteValueW(key, nullptr);
    RegCloseKey(key);
  }
}

}  // namespace zantu::systest
