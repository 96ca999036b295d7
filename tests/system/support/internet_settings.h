#pragma once
// The system's preconfigured proxy (HKCU\...\Internet Settings), which WinINet
// uses for INTERNET_OPEN_TYPE_PRECONFIG. Pointed at a loopback server, it lets
// the built-in addresses of the unchanged installer reach a test server: the
// requests arrive with absolute targets ("POST http://host:80/path ...").
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zantu::systest {

class ScopedSystemProxy {
 public:
  // ProxyEnable=1, ProxyServer=127.0.0.1:port.
  explicit ScopedSystemProxy(std::uint16_t port);
  // Puts ProxyEnable and ProxyServer back as they were (a value that was
  // absent is deleted again).
  ~ScopedSystemProxy();
  ScopedSystemProxy(const ScopedSystemProxy&) = delete;
  ScopedSystemProxy& operator=(const ScopedSystemProxy&) = delete;

  // Moves the proxy to another loopback port; WinINet reads it at the next
  // InternetOpen.
  void PointAt(std::uint16_t port);

 private:
  std::optional<DWORD> previous_enable_;
  std::optional<std::wstring> previous_server_;
};

}  // namespace zantu::systest
