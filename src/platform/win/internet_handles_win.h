#pragma once
// WinINet handles: their owner, and the time-outs the installer sets on them.
#include <windows.h>
#include <wininet.h>

#include "platform/number_text.h"
#include "platform/win/handles_win.h"
#include "platform/win/trace_win.h"

namespace zantu {

// InternetCloseHandle, for session, connection and request handles alike.
struct InternetHandleTraits {
  using Handle = HINTERNET;
  static Handle Invalid() { return nullptr; }
  static void Close(Handle h) { InternetCloseHandle(h); }
};
using ScopedInternet = UniqueHandle<InternetHandleTraits>;

// Sets `milliseconds` as the connect, send and receive time-out of the handle
// (handles opened from it take them over); 0 leaves WinINet's own. A
// time-out that cannot be set is traced and stays WinINet's.
inline void SetInternetTimeouts(HINTERNET handle, DWORD milliseconds) {
  if (milliseconds == 0) return;
  for (const DWORD option :
       {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    DWORD value = milliseconds;
    if (!InternetSetOptionW(handle, option, &value, sizeof value))
      Trace(u"WinINet option " + DecimalText(option) + u" (a time-out) not set", GetLastError());
  }
}

}  // namespace zantu
