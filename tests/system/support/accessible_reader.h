#pragma once
// What a screen reader reads of a window of another process through
// Microsoft Active Accessibility: AccessibleObjectFromWindow for its client
// object, then the name, role, state and value of the object itself. The
// calling thread needs COM.
#include <windows.h>

#include <optional>
#include <string>

namespace zantu::systest {

struct AccessibleRead {
  bool ok = false;  // an object was obtained and its role read
  std::wstring name;
  LONG role = 0;
  DWORD state = 0;
  std::optional<std::wstring> value;  // nullopt: no value
};

AccessibleRead ReadAccessible(HWND window);

}  // namespace zantu::systest
