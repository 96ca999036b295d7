/*
 * Fetches the window's client object, copies its properties into a plain struct and releases what
 * it was given. A failure to get the object returns the struct with its defaults; after that, `ok`
 * depends on the role alone.
 */
#include "support/accessible_reader.h"

#include <oleacc.h>

namespace zantu::systest {

namespace {

// Takes over the string and frees it in every case; null is allowed. S_FALSE means there is no
// such property, so SUCCEEDED would be too wide a test.
std::optional<std::wstring> Taken(HRESULT result, BSTR text) {
  std::optional<std::wstring> taken;
  if (result == S_OK && text) taken = std::wstring(text, SysStringLen(text));
  SysFreeString(text);
  return taken;
}

}  // namespace

AccessibleRead ReadAccessible(HWND window) {
  AccessibleRead read;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&object))) ||
      !object)
    return read;
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  const HRESULT named = object->get_accName(self, &name);
  read.name = Taken(named, name).value_or(L"");
  VARIANT role{};
  VARIANT state{};
  read.ok = SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4;
  read.role = role.vt == VT_I4 ? role.lVal : 0;
  if (SUCCEEDED(object->get_accState(self, &state)) && state.vt == VT_I4) read.state = static_cast<DWORD>(state.lVal);
  BSTR value = nullptr;
  const HRESULT valued = object->get_accValue(self, &value);
  read.value = Taken(valued, value);
  VariantClear(&role);
  VariantClear(&state);
  object->Release();
  return read;
}

}  // namespace zantu::systest
