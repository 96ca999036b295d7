/*
 * Waits for an object or a time limit while the thread goes on handling its messages. User input
 * is taken from the queue and dropped, and the rest is dispatched. A WM_QUIT is held back and
 * posted again at the end, so that the caller's own loop still ends.
 */
#include "platform/win/message_pumping_wait_win.h"

#include <optional>

namespace zantu {
namespace {

bool IsUserInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK) || message == WM_NCMOUSEHOVER ||
         message == WM_NCMOUSELEAVE || message == WM_MOUSEHOVER || message == WM_MOUSELEAVE;
}

bool Signalled(HANDLE object) { return object != nullptr && WaitForSingleObject(object, 0) == WAIT_OBJECT_0; }

}  // namespace

bool WaitPumpingMessages(HANDLE object, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  const DWORD count = object != nullptr ? 1 : 0;
  std::optional<WPARAM> quit;
  bool signalled = false;
  for (;;) {
    const ULONGLONG now = GetTickCount64();
    // A time-out of 0 ends here at once: the object is tested and no message is handled.
    if (now >= deadline) {
      signalled = Signalled(object);
      break;
    }
    // MWMO_INPUTAVAILABLE also wakes for messages already seen but still queued.
    const DWORD woke = MsgWaitForMultipleObjectsEx(
        count, count != 0 ? &object : nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (count != 0 && woke == WAIT_OBJECT_0) {
      signalled = true;
      break;
    }
    // Messages are reported as the index after the last handle: 1 with an object, 0 without.
    if (woke != WAIT_OBJECT_0 + count) {
      // Timed out or failed: never spin on a failing wait.
      signalled = Signalled(object);
      break;
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        quit = message.wParam;
        continue;
      }
      if (IsUserInput(message.message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  if (quit) PostQuitMessage(static_cast<int>(*quit));
  return signalled;
}

}  // namespace zantu
