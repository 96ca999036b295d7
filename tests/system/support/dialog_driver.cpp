/*
 * Finds another process's windows by enumerating the top-level windows and filtering them by
 * process id, then reads and clicks their controls with messages. Texts are fetched by sent
 * messages with a time limit, while clicks are posted. The Wait functions repeat a Find function
 * until it returns a window or the time is up.
 */
#include "support/dialog_driver.h"

#include "support/wait.h"

namespace zantu::systest {

namespace {

struct Search {
  DWORD process_id;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<Search*>(lparam);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == search->process_id) search->found.push_back(window);
  // TRUE keeps the enumeration going, so that all windows of the process are collected.
  return TRUE;
}

std::wstring ClassName(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

}  // namespace

std::vector<HWND> ProcessWindows(DWORD process_id) {
  Search search{process_id, {}};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindProcessWindow(DWORD process_id, const std::wstring& title) {
  for (HWND window : ProcessWindows(process_id))
    if (IsWindowVisible(window) && ControlText(window) == title) return window;
  return nullptr;
}

HWND FindProcessDialog(DWORD process_id, const std::wstring& caption) {
  for (HWND window : ProcessWindows(process_id))
    if (IsWindowVisible(window) && ClassName(window) == L"#32770" && ControlText(window) == caption) return window;
  return nullptr;
}

HWND WaitForWizard(DWORD process_id, DWORD timeout_ms) {
  HWND found = nullptr;
  // Each poll overwrites found, so it stays null when no poll saw the window.
  WaitUntil([&] { return (found = FindProcessWindow(process_id, kWizardTitle)) != nullptr; }, timeout_ms);
  return found;
}

HWND WaitForDialog(DWORD process_id, const std::wstring& caption, DWORD timeout_ms) {
  HWND found = nullptr;
  WaitUntil([&] { return (found = FindProcessDialog(process_id, caption)) != nullptr; }, timeout_ms);
  return found;
}

void ClickControl(HWND dialog, int id) {
  // Has the form of the notification a button sends its parent: id and code in wParam, the
  // control's handle in lParam.
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::wstring ControlText(HWND window) {
  if (!window) return {};
  DWORD_PTR length = 0;
  // GetWindowText can't read a control's text in another process, so the messages are sent
  // directly. A hung window costs at most 5 seconds a message and gives an empty text.
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length)) return {};
  // One character more for the NUL that WM_GETTEXT writes: "Next" needs 5, copied comes back as 4,
  // and the resize drops the rest.
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                           5000, &copied))
    return {};
  text.resize(copied);
  return text;
}

std::wstring ControlText(HWND dialog, int id) { return ControlText(GetDlgItem(dialog, id)); }

std::wstring MessageBoxText(HWND box) {
  constexpr int kMessageStaticId = 0xFFFF;
  return ControlText(GetDlgItem(box, kMessageStaticId));
}

bool ControlVisible(HWND dialog, int id) {
  // Reads the control's own style bit. IsWindowVisible would also be false whenever a parent is
  // hidden.
  HWND control = GetDlgItem(dialog, id);
  return control && (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool ControlEnabled(HWND dialog, int id) {
  HWND control = GetDlgItem(dialog, id);
  return control && IsWindowEnabled(control);
}

void AnswerMessageBox(HWND box, int button) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

}  // namespace zantu::systest
