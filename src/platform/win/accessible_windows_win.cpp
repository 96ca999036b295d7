/*
 * Answers WM_GETOBJECT for attached windows with a COM object that puts a describer's name, role,
 * state and value over the system's standard object. A request that reaches
 * AccessibleWindows::Answer goes on to AnswerClientObject, which wraps the standard object in a
 * ThinAccessible and has LresultFromObject turn it into the message's result. From then on the
 * object lives by its reference count alone, so it keeps its own describer and checks for the
 * window before using it. Attach and the destructor keep the link from each control to the set,
 * which must be cut before the set goes.
 */
#include "platform/win/accessible_windows_win.h"

#include <oleacc.h>

#include <memory>
#include <new>
#include <string>

#include "platform/win/com_ptr_win.h"
#include "platform/win/subclassed_window_win.h"

namespace zantu {

namespace {

// GiveNumber passes a describer's role on unchanged, so the msaa constants must equal the
// system's; a mismatch stops the build.
static_assert(msaa::kRoleGraphic == ROLE_SYSTEM_GRAPHIC && msaa::kRoleStaticText == ROLE_SYSTEM_STATICTEXT &&
              msaa::kRoleText == ROLE_SYSTEM_TEXT && msaa::kRolePushButton == ROLE_SYSTEM_PUSHBUTTON &&
              msaa::kRoleCheckButton == ROLE_SYSTEM_CHECKBUTTON && msaa::kRoleProgressBar == ROLE_SYSTEM_PROGRESSBAR);
// States are bits combined into one number, so each bit must match: focusable and focused together
// are 0x100000 | 0x4 = 0x100004.
static_assert(msaa::kStateUnavailable == STATE_SYSTEM_UNAVAILABLE && msaa::kStateFocused == STATE_SYSTEM_FOCUSED &&
              msaa::kStateChecked == STATE_SYSTEM_CHECKED && msaa::kStateReadOnly == STATE_SYSTEM_READONLY &&
              msaa::kStateInvisible == STATE_SYSTEM_INVISIBLE && msaa::kStateFocusable == STATE_SYSTEM_FOCUSABLE);

// Any other number, or any other variant type, counts as a child and is left to the standard
// object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// A text as MSAA hands it out: S_FALSE and no string for none.
HRESULT GiveText(const std::u16string& text, BSTR* out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // The out-parameter is already null here, so a caller that ignores S_FALSE still finds a valid
  // empty BSTR.
  if (text.empty()) return S_FALSE;
  *out = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
  // The caller owns the string and frees it with SysFreeString.
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT GiveNumber(std::int64_t number, VARIANT* out) {
  if (!out) return E_POINTER;
  // VariantInit rather than VariantClear: the caller's variant may be uninitialised, and clearing
  // it would try to free whatever it seems to hold.
  VariantInit(out);
  out->vt = VT_I4;
  // VT_I4 carries 32 bits, so only the low 32 bits of the number go out.
  out->lVal = static_cast<LONG>(number);
  return S_OK;
}

// Runs a COM method's body; nothing may leave it as an exception.
template <typename Body>
HRESULT Guarded(Body&& body) {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    // Kept apart from E_FAIL so that the caller can tell a lack of memory from other failures.
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// Both bases derive from IUnknown; the one set of overrides below serves both, so there is a
// single reference count whichever interface a client holds. No answer is cached: each question
// asks the describer or the standard object again.
class ThinAccessible final : public IAccessible, public IOleWindow {
 public:
  ThinAccessible(HWND window, ComPtr<IAccessible> standard, AccessibleDescriber describe)
      : window_(window), standard_(std::move(standard)), describe_(std::move(describe)) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // IUnknown goes through the IAccessible base each time, because COM compares IUnknown pointers
    // to tell whether two interfaces belong to one object.
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible)
      *out = static_cast<IAccessible*>(this);
    else if (iid == IID_IOleWindow)
      *out = static_cast<IOleWindow*>(this);
    else
      return E_NOINTERFACE;
    // The pointer handed out carries a reference of its own, which the caller releases.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The new count is kept in a local because references_ is gone once the object has deleted
    // itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  // IOleWindow: how WindowFromAccessibleObject finds the window.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (!window) return E_POINTER;
    *window = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IDispatch: the standard object's type information, invoked on this
  // object so that late-bound callers get the same answers.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return standard_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    return standard_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  // The interface argument is reserved (always IID_NULL).
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                                   EXCEPINFO* exception, UINT* argument_error) override {
    // Type information 0 describes IAccessible, and its Invoke calls the method on the instance it
    // is given. Calling the standard object's own Invoke would bypass the four answers below.
    ComPtr<ITypeInfo> info;
    const HRESULT got = standard_->GetTypeInfo(0, locale, info.put());
    if (FAILED(got)) return got;
    return info->Invoke(static_cast<IAccessible*>(this), id, flags, parameters, result, exception, argument_error);
  }

  // IAccessible: the four answers of our own, for the window itself. An
  // empty value, like an empty name, is none.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Both lambdas run before Answered returns, so they can capture the parameters by reference.
    return Answered(
        child, [&](const AccessibleAnswer& answer) { return GiveText(answer.name, name); },
        [&] { return standard_->get_accName(child, name); });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return Answered(
        child, [&](const AccessibleAnswer& answer) { return GiveNumber(answer.role, role); },
        [&] { return standard_->get_accRole(child, role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    // The describer's state replaces the standard one as a whole; no bits are merged, so it must
    // include such bits as focusable itself.
    return Answered(
        child, [&](const AccessibleAnswer& answer) { return GiveNumber(answer.state, state); },
        [&] { return standard_->get_accState(child, state); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    // A missing value and an empty one both give S_FALSE; the standard object is not asked for its
    // value instead.
    return Answered(
        child, [&](const AccessibleAnswer& answer) { return GiveText(answer.value.value_or(u""), value); },
        [&] { return standard_->get_accValue(child, value); });
  }

  // The rest is the standard object's.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return standard_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* out) override {
    return standard_->get_accDescription(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* out) override {
    return standard_->get_accHelp(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* out) override {
    return standard_->get_accKeyboardShortcut(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* out) override { return standard_->get_accFocus(out); }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* out) override { return standard_->get_accSelection(out); }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* out) override {
    return standard_->get_accDefaultAction(child, out);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    return standard_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return standard_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* out) override {
    return standard_->accHitTest(x, y, out);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_->accDoDefaultAction(child); }
  // The name reaches the standard object only, so get_accName goes on giving the describer's while
  // there is one.
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return standard_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return standard_->put_accValue(child, value);
  }

 private:
  // Private, so that only Release can destroy the object.
  ~ThinAccessible() = default;

  // Our answer for the window itself while it exists; nullopt otherwise.
  std::optional<AccessibleAnswer> Own(const VARIANT& child) const {
    // A client may hold the object after the window is destroyed; the describer is then not
    // called, and the standard object answers.
    if (!IsSelf(child) || !IsWindow(window_)) return std::nullopt;
    return describe_(window_);
  }

  // `give` hands out our answer; where we have none, the standard object's.
  template <typename Give, typename Standard>
  HRESULT Answered(const VARIANT& child, Give&& give, Standard&& standard) const {
    return Guarded([&] {
      // The answer stays alive in this local while `give` copies from it. An answer with an empty
      // name still counts as one, so it does not fall back to the standard object.
      const std::optional<AccessibleAnswer> answer = Own(child);
      return answer ? give(*answer) : standard();
    });
  }

  // Starts at 1 for the creator, which AnswerClientObject gives up with Release.
  LONG references_ = 1;
  HWND window_;
  ComPtr<IAccessible> standard_;
  AccessibleDescriber describe_;
};

}  // namespace

std::optional<LRESULT> AnswerClientObject(HWND window, WPARAM wparam, LPARAM lparam,
                                          const AccessibleDescriber& describe) {
  // The object id is a negative 32-bit number, OBJID_CLIENT being -4. The cast drops the upper
  // half of a 64-bit lparam, so it matches whether or not the sign was extended.
  if (static_cast<LONG>(lparam) != OBJID_CLIENT) return std::nullopt;
  ComPtr<IAccessible> standard;
  if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, standard.put_void())))
    return std::nullopt;
  ThinAccessible* thin = new (std::nothrow) ThinAccessible(window, std::move(standard), describe);
  if (!thin) return std::nullopt;
  // The message's wparam must be passed on as it came, since LresultFromObject uses it to prepare
  // the object for the asking process.
  const LRESULT result = LresultFromObject(IID_IAccessible, wparam, static_cast<IAccessible*>(thin));
  // LresultFromObject holds its own reference while the answer is on its way.
  thin->Release();
  // An error comes back in the LRESULT itself. Cast to 32 bits it is negative again: E_FAIL,
  // 0x80004005, would be a positive 2147500037 in a 64-bit result that was not sign-extended.
  if (FAILED(static_cast<HRESULT>(result))) return std::nullopt;
  return result;
}

AccessibleWindows::~AccessibleWindows() {
  // This runs before the members are destroyed, so the plain windows among controls_ still exist.
  // Controls that outlive the set are left without a pointer to it.
  for (SubclassedWindow* control : controls_) control->set_accessible_answers(nullptr);
}

bool AccessibleWindows::Attach(HWND window) {
  auto plain = std::make_unique<PlainWindow>();
  if (!plain->Attach(window)) return false;
  // Registers the plain window like any control. Moving the unique_ptr afterwards does not move
  // the window object, so the pointer in controls_ stays good.
  Attach(*plain);
  plain_windows_.push_back(std::move(plain));
  return true;
}

void AccessibleWindows::Attach(SubclassedWindow& control) {
  control.set_accessible_answers(this);
  controls_.push_back(&control);
}

std::optional<LRESULT> AccessibleWindows::Answer(HWND window, WPARAM wparam, LPARAM lparam) const {
  return AnswerClientObject(window, wparam, lparam, describe_);
}

}  // namespace zantu
