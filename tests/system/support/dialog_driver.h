#pragma once
// Drives and reads a dialog of another process the way a user and Windows
// see it: by window messages and window state.
#include <windows.h>

#include <string>
#include <vector>

namespace zantu::systest {

inline constexpr wchar_t kWizardTitle[] = L"ZANTU PC Cleaner Installer";

// The first visible top-level window of the process with that title; null if none.
HWND FindProcessWindow(DWORD process_id, const std::wstring& title);
// Every top-level window of the process (visible or not).
std::vector<HWND> ProcessWindows(DWORD process_id);
// A dialog box (class #32770) of the process with that caption, e.g. a message box.
HWND FindProcessDialog(DWORD process_id, const std::wstring& caption);

// Waits for the wizard of the process to be visible; null on time-out.
HWND WaitForWizard(DWORD process_id, DWORD timeout_ms = 20000);
HWND WaitForDialog(DWORD process_id, const std::wstring& caption, DWORD timeout_ms = 20000);

// Clicks a control by id without waiting for its handler (which may open a modal box).
void ClickControl(HWND dialog, int id);
// The text of a window of another process (WM_GETTEXT).
std::wstring ControlText(HWND window);
std::wstring ControlText(HWND dialog, int id);
// Text of the static control in a message box (its message).
std::wstring MessageBoxText(HWND box);
bool ControlVisible(HWND dialog, int id);
bool ControlEnabled(HWND dialog, int id);
// Presses a button of a message box (IDYES, IDNO, IDOK).
void AnswerMessageBox(HWND box, int button);

}  // namespace zantu::systest
