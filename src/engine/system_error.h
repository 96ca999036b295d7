#pragma once
// The error of a failed platform call as the engine's ports report it.
#include <cstdint>
#include <string>

namespace zantu {

struct SystemError {
  std::uint32_t code = 0;  // GetLastError's value
  // The system's description of the code (for an extended WinINet error the
  // server's response text); empty when the system has none.
  std::u16string text;
};

// ERROR_INTERNET_TIMEOUT: a connection or transfer that met the stall bound.
inline constexpr std::uint32_t kInternetTimeoutCode = 12002;

}  // namespace zantu
