/*
 * Registers a command for a URL scheme in HKLM for the object's lifetime. The constructor records
 * what was there before it writes, and the destructor uses that record to choose between deleting
 * keys, restoring the old command and removing the value.
 */
#include "support/http_handler.h"

#include <vector>

#include "support/installer_state.h"

namespace zantu::systest {

namespace {
// Software\Classes\<scheme>, then \shell, \shell\open and \shell\open\command.
std::vector<std::wstring> KeyChain(const std::wstring& scheme) {
  const std::wstring root = L"Software\\Classes\\" + scheme;
  return {root, root + L"\\shell", root + L"\\shell\\open", root + L"\\shell\\open\\command"};
}
}  // namespace

ScopedHttpHandler::ScopedHttpHandler(const std::wstring& command, const std::wstring& scheme)
    : command_key_(KeyChain(scheme).back()) {
  // Runs from the outermost key inwards, so the first missing one contains everything the write
  // will create. If only the scheme's key exists, created_root_ is its \shell and the scheme's key
  // survives.
  for (const std::wstring& key : KeyChain(scheme)) {
    if (!KeyExists(HKEY_LOCAL_MACHINE, key)) {
      created_root_ = key;
      break;
    }
  }
  if (created_root_.empty()) previous_command_ = ReadString(HKEY_LOCAL_MACHINE, command_key_, L"");
  registered_ = WriteString(HKEY_LOCAL_MACHINE, command_key_, L"", command);
}

ScopedHttpHandler::~ScopedHttpHandler() {
  if (!created_root_.empty()) {
    DeleteTree(HKEY_LOCAL_MACHINE, created_root_);
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, created_root_.c_str());
    return;
  }
  if (previous_command_) {
    WriteString(HKEY_LOCAL_MACHINE, command_key_, L"", *previous_command_);
    return;
  }
  // All the keys existed but no command was read, so only the default value is removed.
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, command_key_.c_str(), 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
    RegDeleteValueW(key, nullptr);
    RegCloseKey(key);
  }
}

}  // namespace zantu::systest
