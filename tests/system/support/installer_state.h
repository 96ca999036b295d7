#pragma once
// The installer's footprint in the test prefix: reset before a test, read after.
#include <windows.h>

#include <optional>
#include <string>

namespace zantu::systest {

inline constexpr wchar_t kProductKey[] = L"Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
inline constexpr wchar_t kLinksKey[] = L"Software\\ZANTU PC Utilities\\ZANTU PC Cleaner\\Links";

// Deletes HKCU\Software\ZANTU PC Utilities, the RunOnce value and the
// all-users desktop link.
void ResetInstallerState();

bool KeyExists(HKEY root, const std::wstring& path);
std::optional<std::wstring> ReadString(HKEY root, const std::wstring& path, const std::wstring& name);
std::optional<DWORD> ReadDword(HKEY root, const std::wstring& path, const std::wstring& name);
DWORD ValueCount(HKEY root, const std::wstring& path);
bool WriteString(HKEY root, const std::wstring& path, const std::wstring& name, const std::wstring& value);
bool WriteDword(HKEY root, const std::wstring& path, const std::wstring& name, DWORD value);
void DeleteTree(HKEY root, const std::wstring& path);

}  // namespace zantu::systest
