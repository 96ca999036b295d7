#include "support/wait.h"

namespace zantu::systest {

bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  while (true) {
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return condition();
    // Let posted messages of our own threads run while we wait.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
}

}  // namespace zantu::systest
