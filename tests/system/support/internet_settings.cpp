/*
 * Points the current user's proxy settings at a loopback port and restores them on destruction.
 * The old values are kept as optionals, in which nullopt stands for a value to delete again.
 * Nested objects must be destroyed in reverse order, or an inner one's saved values would bring
 * back the wrong proxy.
 */
#include "support/internet_settings.h"

#include "support/installer_state.h"

namespace zantu::systest {

namespace {

constexpr wchar_t kInternetSettingsKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr wchar_t kProxyEnable[] = L"ProxyEnable";
constexpr wchar_t kProxyServer[] = L"ProxyServer";

void DeleteValue(const wchar_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kInternetSettingsKey, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
  RegDeleteValueW(key, name);
  RegCloseKey(key);
}

}  // namespace

// The initialisers read the old settings before the body overwrites them; reading later would save
// the test's own proxy.
ScopedSystemProxy::ScopedSystemProxy(std::uint16_t port)
    : previous_enable_(ReadDword(HKEY_CURRENT_USER, kInternetSettingsKey, kProxyEnable)),
      previous_server_(ReadString(HKEY_CURRENT_USER, kInternetSettingsKey, kProxyServer)) {
  WriteDword(HKEY_CURRENT_USER, kInternetSettingsKey, kProxyEnable, 1);
  PointAt(port);
}

ScopedSystemProxy::~ScopedSystemProxy() {
  if (previous_enable_)
    WriteDword(HKEY_CURRENT_USER, kInternetSettingsKey, kProxyEnable, *previous_enable_);
  else
    DeleteValue(kProxyEnable);
  if (previous_server_)
    WriteString(HKEY_CURRENT_USER, kInternetSettingsKey, kProxyServer, *previous_server_);
  else
    DeleteValue(kProxyServer);
}

void ScopedSystemProxy::PointAt(std::uint16_t port) {
  // Rewrites only the server, so previous_server_ still holds the value from before the test after
  // several moves.
  WriteString(HKEY_CURRENT_USER, kInternetSettingsKey, kProxyServer, L"127.0.0.1:" + std::to_wstring(port));
}

}  // namespace zantu::systest
