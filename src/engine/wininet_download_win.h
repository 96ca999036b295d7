#pragma once
// InternetPort over WinINet. One object per worker; used from that thread only.
#include <cstdint>
#include <string>

#include "engine/internet_port.h"

namespace zantu {

class WinInternet : public InternetPort {
 public:
  // The agent name sent as User-Agent (the executable's base name). A
  // connection that is not made, or sends nothing, for stall_ms (a non-zero
  // bound) fails the call waiting for it with ERROR_INTERNET_TIMEOUT.
  WinInternet(std::u16string agent, std::uint32_t stall_ms);
  std::unique_ptr<InternetSessionPort> OpenSession(InternetAccess access) override;
  SystemError LastError() override { return last_error_; }

  // Records the calling thread's last error and its text (used by the
  // session and file objects this port makes).
  void NoteLastError();
  // The same for a call that waits for the server, begun at started_ms
  // (GetTickCount64): one that failed after waiting the whole stall bound
  // met the bound and is recorded as ERROR_INTERNET_TIMEOUT, whatever code
  // it failed with (Wine gives ERROR_INTERNET_CONNECTION_ABORTED while
  // waiting for the headers and WSAETIMEDOUT in the body).
  void NoteFailedWait(std::uint64_t started_ms);

 private:
  std::u16string agent_;
  std::uint32_t stall_ms_;
  SystemError last_error_;
};

}  // namespace zantu
