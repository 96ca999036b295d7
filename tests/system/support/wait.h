#pragma once
// Bounded polling: tests wait for a condition, never for a fixed time.
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>

namespace zantu::systest {

inline constexpr DWORD kDefaultTimeoutMs = 20000;

// Polls the condition every 10 ms until it holds or the time is up; true when it held.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms = kDefaultTimeoutMs);

}  // namespace zantu::systest
