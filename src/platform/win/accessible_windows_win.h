#pragma once
// What a screen reader reads of our windows, through Microsoft Active
// Accessibility. A screen reader asks a window for its object with
// WM_GETOBJECT; an attached window answers with a thin IAccessible over the
// window's standard object (CreateStdAccessibleObject) that takes its name,
// role, state and value from a describer, and leaves everything else
// (location, navigation, focus, hit test) to the standard object.
//
// Dynamic Annotation (IAccPropServices::SetHwndPropStr) would do without the
// subclass, but Wine 8 answers E_NOTIMPL to it and its standard objects never
// read annotations; WM_GETOBJECT answers reach a client in another process
// there as on Windows.
//
// oleacc is delay-loaded: nothing of it is loaded before the first
// WM_GETOBJECT, so a run without a screen reader never loads it.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/accessible_answer.h"
#include "platform/win/subclassed_window_win.h"

namespace zantu {

// The answer for a window; nullopt leaves the standard object's answers.
// Called on the window's thread, at the time of each question, so it reads
// the window as it is then. It is copied into every object handed out, which
// may outlive the windows and the owner of this set.
using AccessibleDescriber = std::function<std::optional<AccessibleAnswer>(HWND)>;

// The windows answering with one describer, through the subclass of a
// control object (SubclassedWindow): a window one of our control objects
// already subclasses answers through it at no cost; any other gets a plain
// object of its own, which this set holds.
class AccessibleWindows {
 public:
  explicit AccessibleWindows(AccessibleDescriber describe) : describe_(std::move(describe)) {}
  ~AccessibleWindows();
  AccessibleWindows(const AccessibleWindows&) = delete;
  AccessibleWindows& operator=(const AccessibleWindows&) = delete;

  // A window no object of ours subclasses. False when it is null or cannot
  // be subclassed.
  bool Attach(HWND window);
  // A window a control object subclasses; the object must outlive this set
  // or the window.
  void Attach(SubclassedWindow& control);

  // The answer to a WM_GETOBJECT for one of the windows (AnswerClientObject).
  std::optional<LRESULT> Answer(HWND window, WPARAM wparam, LPARAM lparam) const;

 private:
  // The subclass of a window that has no control object of ours.
  class PlainWindow : public SubclassedWindow {};

  AccessibleDescriber describe_;
  std::vector<SubclassedWindow*> controls_;
  std::vector<std::unique_ptr<PlainWindow>> plain_windows_;
};

// The WM_GETOBJECT answer for the window's client object: the thin object's
// LresultFromObject, or nullopt (not the client object, or it could not be
// made: no COM on the thread) to let the window answer itself.
std::optional<LRESULT> AnswerClientObject(HWND window, WPARAM wparam, LPARAM lparam,
                                          const AccessibleDescriber& describe);

}  // namespace zantu
