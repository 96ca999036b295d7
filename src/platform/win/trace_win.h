#pragma once
// A trail for whoever debugs a failed installation. The installer writes no
// log file; instead each result it drops and each worker's outcome is one
// line through OutputDebugStringW, which a debugger or a monitor such as
// DebugView shows, with the place the compiler filled in (the source path
// from the project's root, as Visual Studio's output window opens it):
//   ZantuSetup: <file>(<line>): <what>
//   ZantuSetup: <file>(<line>): <what> (code 5, 0x00000005)
// for instance
//   ZantuSetup: src/engine/install_worker_win.cpp(45): installer failed
// When neither listens, a trace returns before it formats anything. A trace
// leaves the thread's last error as it found it and never throws, so failure
// paths, handlers and destructors can trace.
//
// The start-up marks (startup_marks_win.h) are not traces and do not come
// through here: bench/startup_compare.sh reads them from Wine's debugstr
// channel, which no debugger or monitor check can see (a trace would write
// nothing there), and a mark must cost the same few microseconds in the
// installer as in the benchmark's floor program, which writes its own.
#include <cstdint>
#include <source_location>
#include <string_view>

namespace zantu {

// True when a debugger is attached to the process or a debug-output monitor
// has its buffer open (the shared "DBWIN_BUFFER" section).
[[nodiscard]] bool TraceListened();

void Trace(std::u16string_view what, std::source_location where = std::source_location::current()) noexcept;
// With a code: a Win32 status, an HRESULT or an exit code, shown in decimal
// and in hexadecimal.
void Trace(std::u16string_view what, std::uint32_t code,
           std::source_location where = std::source_location::current()) noexcept;

}  // namespace zantu
