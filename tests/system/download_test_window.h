#pragma once
// A small stand-in for the wizard dialog, for the workers' system tests: a
// top-level window with the progress control 1003 and the Next button 1000,
// which records every message a worker sends or posts
// (PBM_SETRANGE32 and PBM_SETPOS at the progress control, WM_WIZARD_NEXT_BANNER,
// WM_WIZARD_PAGE and WM_WIZARD_WORK_FAILED at the window), in the order its
// thread handles them.
// A worker runs on its own thread against the real WinWorkerDialog while the
// test's thread pumps messages and answers the worker's message boxes.
#include <windows.h>
// After windows.h:
#include <commctrl.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/worker_messages.h"
#include "platform/win/wide_win.h"
#include "res/resource.h"
#include "support/dialog_driver.h"

namespace zantu::systest {

class WorkerTestWindow {
 public:
  struct Event {
    std::string what;  // "range", "pos", "banner", "page"
    std::int64_t value = 0;
    bool operator==(const Event&) const = default;
  };

  WorkerTestWindow() {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    WNDCLASSW window_class = {};
    window_class.lpfnWndProc = &WorkerTestWindow::Procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = kClassName;
    RegisterClassW(&window_class);  // a second registration fails harmlessly
    window_ = CreateWindowExW(0, kClassName, L"Worker test window", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, nullptr,
                              nullptr, GetModuleHandleW(nullptr), this);
    progress_ = CreateWindowExW(0, PROGRESS_CLASSW, L"", WS_CHILD, 10, 10, 300, 20, window_,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_PROGRESS)), nullptr, nullptr);
    CreateWindowExW(0, L"BUTTON", L"Next", WS_CHILD | WS_VISIBLE, 10, 40, 80, 24, window_,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_NEXT)), nullptr, nullptr);
    SetWindowSubclass(progress_, &WorkerTestWindow::ProgressProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
  }
  ~WorkerTestWindow() {
    RemoveWindowSubclass(progress_, &WorkerTestWindow::ProgressProcedure, 0);
    DestroyWindow(window_);
  }
  WorkerTestWindow(const WorkerTestWindow&) = delete;
  WorkerTestWindow& operator=(const WorkerTestWindow&) = delete;

  HWND hwnd() const { return window_; }
  bool NextEnabled() const { return IsWindowEnabled(GetDlgItem(window_, IDC_NEXT)) != FALSE; }
  bool ProgressVisible() const { return (GetWindowLongW(progress_, GWL_STYLE) & WS_VISIBLE) != 0; }

  const std::vector<Event>& events() const { return events_; }
  std::vector<std::int64_t> Values(const std::string& what) const {
    std::vector<std::int64_t> out;
    for (const Event& e : events_)
      if (e.what == what) out.push_back(e.value);
    return out;
  }
  int Count(const std::string& what) const { return static_cast<int>(Values(what).size()); }

  // Runs the routine on a thread of its own while this thread pumps messages;
  // every message box the routine shows (found by its caption, the test
  // program's base name) is read into message_texts and dismissed with OK.
  // `during` is called on each pump round (for a cancel in the middle).
  // False when the routine did not end within the time.
  bool RunWorker(const std::function<std::uint32_t()>& routine, std::uint32_t* result, DWORD timeout_ms,
                 const std::function<void()>& during = {}) {
    std::atomic<bool> done{false};
    std::uint32_t code = 0;
    std::thread worker([&] {
      code = routine();
      done = true;
    });
    const ULONGLONG deadline = GetTickCount64() + timeout_ms;
    const std::wstring caption = reinterpret_cast<const wchar_t*>(ExecutableBaseName().c_str());
    while (!done && GetTickCount64() < deadline) {
      Pump();
      if (HWND box = FindProcessDialog(GetCurrentProcessId(), caption)) {
        message_texts.push_back(MessageBoxText(box));
        AnswerMessageBox(box, IDOK);
        // Wait for that box to go before looking for the next one.
        while (IsWindow(box) && GetTickCount64() < deadline) {
          Pump();
          Sleep(1);
        }
      }
      if (during) during();
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    if (!done) {
      worker.detach();  // the test fails; the process ends soon anyway
      return false;
    }
    worker.join();
    Pump();  // whatever the routine posted last
    if (result) *result = code;
    return true;
  }

  std::vector<std::wstring> message_texts;

 private:
  static constexpr wchar_t kClassName[] = L"ZantuWorkerTestWindow";

  void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<WorkerTestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_WIZARD_PAGE) {
      self->events_.push_back({"page", static_cast<std::int64_t>(wparam)});
      return 0;
    }
    if (self != nullptr && message == WM_WIZARD_NEXT_BANNER) {
      self->events_.push_back({"banner", 0});
      return 0;
    }
    if (self != nullptr && message == WM_WIZARD_WORK_FAILED) {
      self->events_.push_back({"failed", static_cast<std::int64_t>(wparam)});
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  static LRESULT CALLBACK ProgressProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                            DWORD_PTR data) {
    auto* self = reinterpret_cast<WorkerTestWindow*>(data);
    if (message == PBM_SETRANGE32) {
      self->events_.push_back({"range", static_cast<std::int64_t>(static_cast<std::uint32_t>(lparam))});
      self->range_minimum_.push_back(static_cast<std::int64_t>(wparam));
    } else if (message == PBM_SETPOS) {
      self->events_.push_back({"pos", static_cast<std::int64_t>(static_cast<std::int32_t>(wparam))});
    }
    return DefSubclassProc(window, message, wparam, lparam);
  }

  HWND window_ = nullptr;
  HWND progress_ = nullptr;
  std::vector<Event> events_;
  std::vector<std::int64_t> range_minimum_;
};

}  // namespace zantu::systest
