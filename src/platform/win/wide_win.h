#pragma once
// Conversions between the portable code's std::u16string and the wide API.
#include <windows.h>

#include <string>

namespace zantu {

inline const wchar_t* Wide(const std::u16string& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
inline std::u16string FromWide(const wchar_t* s) {
  return s ? std::u16string(reinterpret_cast<const char16_t*>(s)) : std::u16string();
}
inline std::u16string FromWide(const wchar_t* s, std::size_t n) {
  return std::u16string(reinterpret_cast<const char16_t*>(s), n);
}

// The text of a window, whatever its length.
std::u16string WindowText(HWND window);

// The full path of the running executable, and its file name without folder
// and extension (the name message boxes are captioned with).
std::u16string ModulePath();
std::u16string ExecutableBaseName();

}  // namespace zantu
