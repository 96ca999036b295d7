/*
 * Wraps the registry calls the tests need and uses them to clear the installer's traces. Each
 * function opens and closes its own key, so no handle outlives a call. The readers turn a missing
 * key, a missing value or a wrong type into nullopt, and the writers create the key when it is
 * absent.
 */
#include "support/installer_state.h"

#include <shlobj.h>

#include <vector>

namespace zantu::systest {

void DeleteTree(HKEY root, const std::wstring& path) { RegDeleteTreeW(root, path.c_str()); }

void ResetInstallerState() {
  DeleteTree(HKEY_CURRENT_USER, L"Software\\ZANTU PC Utilities");
  HKEY run_once = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce", 0, KEY_ALL_ACCESS,
                    &run_once) == ERROR_SUCCESS) {
    // Only this value goes: the RunOnce key is shared with other programs.
    RegDeleteValueW(run_once, L"ZANTU PC Cleaner Windows service");
    RegCloseKey(run_once);
  }
  wchar_t desktop[MAX_PATH] = {};
  // FALSE keeps the call from creating the desktop folder if it doesn't exist.
  if (SHGetSpecialFolderPathW(nullptr, desktop, CSIDL_COMMON_DESKTOPDIRECTORY, FALSE))
    DeleteFileW((std::wstring(desktop) + L"\\ZANTU PC Cleaner.lnk").c_str());
}

bool KeyExists(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::optional<std::wstring> ReadString(HKEY root, const std::wstring& path, const std::wstring& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = 0, size = 0;
  std::optional<std::wstring> result;
  // The first query fetches only type and size, so the buffer can be made to fit before the second
  // fetches the data.
  if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    // The size is in bytes, and the registry may hold a string without its NUL. "abc" stored so
    // takes 6 bytes: 6 / 2 + 1 = 4 characters, the last one staying zero.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size) ==
        ERROR_SUCCESS)
      result = std::wstring(buffer.data());
  }
  RegCloseKey(key);
  return result;
}

std::optional<DWORD> ReadDword(HKEY root, const std::wstring& path, const std::wstring& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return std::nullopt;
  DWORD type = 0, value = 0, size = sizeof value;
  // The size passed in is 4, so a longer value fails with ERROR_MORE_DATA and does not overrun the
  // variable.
  const LONG status = RegQueryValueExW(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  if (status != ERROR_SUCCESS || type != REG_DWORD) return std::nullopt;
  return value;
}

// A missing key and a key without values both give 0; KeyExists() tells them apart.
DWORD ValueCount(HKEY root, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  DWORD values = 0;
  RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr, nullptr,
                   nullptr);
  RegCloseKey(key);
  return values;
}

bool WriteString(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& value) {
  HKEY key = nullptr;
  // Opens the key if it exists and otherwise creates it with any missing parents, which is why
  // ScopedHttpHandler looks for missing keys before it writes.
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  // REG_SZ data is counted in bytes with its NUL: "abc" is (3 + 1) * 2 = 8.
  const LONG status = RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                                     static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

bool WriteDword(HKEY root, const std::wstring& path, const std::wstring& name, DWORD value) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return false;
  const LONG status =
      RegSetValueExW(key, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
  RegCloseKey(key);
  return status == ERROR_SUCCESS;
}

}  // namespace zantu::systest
