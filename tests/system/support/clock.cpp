/*
 * Turns the performance counter into seconds; its frequency is fixed while the system runs, so one
 * query is enough.
 */
#include "support/clock.h"

#include <windows.h>

namespace zantu::systest {

double SecondsNow() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace zantu::systest
