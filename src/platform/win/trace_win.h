#pragma once
// A trail for whoever debugs a failed installation. The installer writes no
// log file; instead each result it drops and each worker's outcome is one
// line through OutputDebugStringW, which a debugger or a monitor such as
// DebugView shows:
//   ZantuSetup: <where>: <what>
//   ZantuSetup: <where>: <what> (code 5, 0x00000005)
// When neither listens, a trace returns before it formats anything. A trace
// leaves the thread's last error as it found it.
#include <cstdint>
#include <string_view>

namespace zantu {

// True when a debugger is attached to the process or a debug-output monitor
// has its buffer open (the shared "DBWIN_BUFFER" section).
[[nodiscard]] bool TraceListened();

void Trace(std::u16string_view where, std::u16string_view what);
// With a code: a Win32 status, an HRESULT or an exit code, shown in decimal
// and in hexadecimal.
void Trace(std::u16string_view where, std::u16string_view what, std::uint32_t code);

}  // namespace zantu
