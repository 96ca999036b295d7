/*
 * Carries out registry calls by turning each RegKey back into an HKEY and handing it to the
 * matching Win32 function, whose status goes back unchanged except when closing. Handles, types,
 * counts and sizes pass through locals, so the caller's variables change only on the statuses each
 * method tests for. Failures to create, write or delete are traced as well as returned, while
 * failures to open or read are only returned. A key from OpenKey or CreateKey stays open until it
 * is given to CloseKey.
 */
#include "platform/win/registry_win.h"

#include <windows.h>

#include "platform/win/trace_win.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

HKEY ToHkey(RegKey key) { return reinterpret_cast<HKEY>(key); }

REGSAM ToSam(RegAccess access) {
  switch (access) {
    case RegAccess::kRead:
      return KEY_READ;
    case RegAccess::kWrite:
      return KEY_WRITE;
    case RegAccess::kReadWrite:
      return KEY_READ | KEY_WRITE;
    case RegAccess::kAllAccess:
      return KEY_ALL_ACCESS;
    case RegAccess::kQueryValue:
      return KEY_QUERY_VALUE;
  }
  // A value outside the cases above ends here with read access, so it cannot gain the right to
  // write.
  return KEY_READ;
}

}  // namespace

long WinRegistry::OpenKey(RegKey parent, const std::u16string& path, RegAccess access, RegKey* key) {
  HKEY result = nullptr;
  const LONG status = RegOpenKeyExW(ToHkey(parent), Wide(path), 0, ToSam(access), &result);
  if (status == ERROR_SUCCESS) *key = reinterpret_cast<RegKey>(result);
  return status;
}

long WinRegistry::CreateKey(RegKey parent, const std::u16string& path, RegAccess access, RegKey* key) {
  HKEY result = nullptr;
  // Opens the key if it exists and otherwise creates it, with any missing parents, to last beyond
  // a restart. The disposition argument is null, so the caller does not learn which happened.
  const LONG status = RegCreateKeyExW(ToHkey(parent), Wide(path), 0, nullptr, REG_OPTION_NON_VOLATILE, ToSam(access),
                                      nullptr, &result, nullptr);
  if (status == ERROR_SUCCESS)
    *key = reinterpret_cast<RegKey>(result);
  else
    Trace(u"key \"" + path + u"\" neither opened nor created", static_cast<std::uint32_t>(status));
  return status;
}

long WinRegistry::QueryValue(RegKey key, const std::u16string& name, std::uint32_t* type, std::uint8_t* data,
                             std::uint32_t* size) {
  DWORD win_type = 0;
  DWORD win_size = size ? *size : 0;
  const LONG status = RegQueryValueExW(ToHkey(key), Wide(name), nullptr, &win_type, data, size ? &win_size : nullptr);
  // With null data and a size, the call succeeds and gives the bytes needed. A buffer that is too
  // small gives ERROR_MORE_DATA, and the size is still passed back so the caller can retry with
  // enough room.
  if (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
    if (type) *type = win_type;
    if (size) *size = win_size;
  }
  return status;
}

long WinRegistry::SetValue(RegKey key, const std::u16string& name, std::uint32_t type, const std::uint8_t* data,
                           std::uint32_t size) {
  const LONG status = RegSetValueExW(ToHkey(key), Wide(name), 0, type, data, size);
  if (status != ERROR_SUCCESS) Trace(u"value \"" + name + u"\" not written", static_cast<std::uint32_t>(status));
  return status;
}

long WinRegistry::DeleteValue(RegKey key, const std::u16string& name) {
  const LONG status = RegDeleteValueW(ToHkey(key), Wide(name));
  // A value that is not there is the usual case of an unchecked option.
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    Trace(u"value \"" + name + u"\" not deleted", static_cast<std::uint32_t>(status));
  return status;
}

long WinRegistry::EnumValue(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars,
                            std::uint32_t* type, std::uint8_t* data, std::uint32_t* data_size) {
  // Goes in as the room in characters, counting the terminating NUL, and comes out as the length
  // without it. A loop must therefore restore it before each call: room for 256 comes back as 4
  // after the name "Path".
  DWORD chars = *name_chars;
  DWORD win_type = 0;
  DWORD bytes = data_size ? *data_size : 0;
  const LONG status = RegEnumValueW(ToHkey(key), index, reinterpret_cast<wchar_t*>(name), &chars, nullptr, &win_type,
                                    data, data_size ? &bytes : nullptr);
  // Unlike in QueryValue, ERROR_MORE_DATA leaves the caller's counts as they were.
  if (status == ERROR_SUCCESS) {
    *name_chars = chars;
    if (type) *type = win_type;
    if (data_size) *data_size = bytes;
  }
  return status;
}

long WinRegistry::EnumKey(RegKey key, std::uint32_t index, char16_t* name, std::uint32_t* name_chars) {
  DWORD chars = *name_chars;
  const LONG status =
      RegEnumKeyExW(ToHkey(key), index, reinterpret_cast<wchar_t*>(name), &chars, nullptr, nullptr, nullptr, nullptr);
  if (status == ERROR_SUCCESS) *name_chars = chars;
  return status;
}

long WinRegistry::QueryValueCount(RegKey key, std::uint32_t* count) {
  DWORD values = 0;
  const LONG status = RegQueryInfoKeyW(ToHkey(key), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                                       nullptr, nullptr, nullptr, nullptr);
  if (status == ERROR_SUCCESS) *count = values;
  return status;
}

void WinRegistry::CloseKey(RegKey key) { RegCloseKey(ToHkey(key)); }

}  // namespace zantu
