/*
 * Hands targets and programs to the shell and turns a refusal into a trace line, since neither
 * function returns a result.
 */
#include "platform/win/shell_open_win.h"

#include <shellapi.h>

#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {
// ShellExecuteW's answers up to this one are errors.
constexpr INT_PTR kLastShellError = 32;
}  // namespace

void ShellOpen(HWND owner, const std::u16string& target) {
  const auto answer =
      reinterpret_cast<INT_PTR>(ShellExecuteW(owner, L"open", Wide(target), nullptr, nullptr, SW_SHOWNORMAL));
  // The returned handle is really a number: 2, file not found, is traced, while 33 counts as
  // opened.
  if (answer <= kLastShellError) Trace(u"the shell did not open " + target, static_cast<std::uint32_t>(answer));
}

void ShellOpenInFolder(HWND owner, const std::u16string& program, const std::u16string& folder) {
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // Without SEE_MASK_NOASYNC the start may still be under way on return, and could be lost if the
  // calling thread ended soon after.
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = owner;
  info.lpVerb = L"open";
  info.lpFile = Wide(program);
  info.lpDirectory = Wide(folder);
  info.nShow = SW_SHOWNORMAL;
  if (!ShellExecuteExW(&info)) Trace(u"the shell did not start " + program, GetLastError());
}

}  // namespace zantu
