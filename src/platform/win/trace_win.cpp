#include "platform/win/trace_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/number_text.h"
#include "platform/win/handles_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

constexpr char16_t kTracePrefix[] = u"ZantuSetup: ";
constexpr wchar_t kMonitorBuffer[] = L"DBWIN_BUFFER";

void WriteTrace(std::u16string_view where, std::u16string_view what, std::optional<std::uint32_t> code) {
  // A caller may still want its own last error after tracing.
  const DWORD last_error = GetLastError();
  if (!TraceListened()) {
    SetLastError(last_error);
    return;
  }
  std::u16string line = kTracePrefix;
  line.append(where).append(u": ").append(what);
  if (code) line += u" (code " + DecimalText(*code) + u", " + Hex32Text(*code) + u")";
  line += u"\n";
  OutputDebugStringW(Wide(line));
  SetLastError(last_error);
}

}  // namespace

bool TraceListened() {
  if (IsDebuggerPresent()) return true;
  // The monitor creates the section before it waits for lines.
  const ScopedHandle section(OpenFileMappingW(FILE_MAP_READ, FALSE, kMonitorBuffer));
  return static_cast<bool>(section);
}

void Trace(std::u16string_view where, std::u16string_view what) { WriteTrace(where, what, std::nullopt); }

void Trace(std::u16string_view where, std::u16string_view what, std::uint32_t code) { WriteTrace(where, what, code); }

}  // namespace zantu
