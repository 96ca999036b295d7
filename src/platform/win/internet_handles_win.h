#pragma once
// WinINet handles: their owner, and the time-outs the installer sets on them.
#include <windows.h>
#include <wininet.h>

#include "platform/win/handles_win.h"

namespace zantu {

// InternetCloseHandle, for session, connection and request handles alike.
struct InternetHandleTraits {
  using Handle = HINTERNET;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { InternetCloseHandle(h); }
};
using ScopedInternet = UniqueHandle<InternetHandleTraits>;

// Sets `milliseconds` as the connect, send and receive time-out of the handle
// (handles opened from it take them over); 0 leaves WinINet's own. Failures
// are not examined: the time-outs then stay WinINet's.
inline void SetInternetTimeouts(HINTERNET handle, DWORD milliseconds) {
  if (milliseconds == 0) return;
  for (const DWORD option :
       {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    DWORD value = milliseconds;
    (void)InternetSetOptionW(handle, option, &value, sizeof value);
  }
}

}  // namespace zantu
