#pragma once
// A wait on the window thread that keeps its windows alive: while it waits,
// sent and posted messages are handled (painting, timers, other processes'
// queries), but keyboard and mouse input to the thread's windows is dropped,
// so the user cannot start anything until the wait is over.
#include <windows.h>

namespace zantu {

// Waits until `object` is signalled or `timeout_ms` has passed; true when it
// was signalled. A null object only waits out the time. A WM_QUIT seen while
// waiting is posted again before returning.
[[nodiscard]] bool WaitPumpingMessages(HANDLE object, DWORD timeout_ms);

}  // namespace zantu
