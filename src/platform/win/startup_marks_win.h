#pragma once
// Marks of the start-up's steps, sent to a debugger's output (and to Wine's
// debug trace, where bench/startup_compare.sh reads their times). Without a
// debugger a mark costs a few microseconds.
#include <windows.h>

#include <cstdio>

namespace zantu {

// `step` names the step that has just ended.
inline void StartupMark(const char* step) {
  char line[128];
  std::snprintf(line, sizeof line, "ZantuSetup start-up: %s\n", step);
  OutputDebugStringA(line);
}

}  // namespace zantu
