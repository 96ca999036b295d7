#pragma once
// The high-resolution clock the benchmarks time with.
namespace zantu::systest {

// Seconds from an arbitrary start, from the performance counter.
double SecondsNow();

}  // namespace zantu::systest
