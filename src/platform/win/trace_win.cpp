#include "platform/win/trace_win.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/number_text.h"
#include "platform/utf16.h"
#include "platform/win/handles_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

constexpr char16_t kTracePrefix[] = u"ZantuSetup: ";
constexpr wchar_t kMonitorBuffer[] = L"DBWIN_BUFFER";

void WriteTrace(std::u16string_view what, std::optional<std::uint32_t> code,
                const std::source_location& where) noexcept {
  // A caller may still want its own last error after tracing.
  const DWORD last_error = GetLastError();
  if (TraceListened()) {
    try {
      std::u16string line = kTracePrefix;
      line.append(Utf8ToUtf16(where.file_name())).append(u"(").append(DecimalText(where.line())).append(u"): ");
      line.append(what);
      if (code) line += u" (code " + DecimalText(*code) + u", " + Hex32Text(*code) + u")";
      line += u"\n";
      OutputDebugStringW(Wide(line));
    } catch (...) {
      // Without the memory for the line there is no line.
    }
  }
  SetLastError(last_error);
}

}  // namespace

bool TraceListened() {
  if (IsDebuggerPresent()) return true;
  // The monitor creates the section before it waits for lines.
  const ScopedHandle section(OpenFileMappingW(FILE_MAP_READ, FALSE, kMonitorBuffer));
  return static_cast<bool>(section);
}

void Trace(std::u16string_view what, std::source_location where) noexcept { WriteTrace(what, std::nullopt, where); }

void Trace(std::u16string_view what, std::uint32_t code, std::source_location where) noexcept {
  WriteTrace(what, code, where);
}

}  // namespace zantu
