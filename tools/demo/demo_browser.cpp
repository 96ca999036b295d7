// The demo prefix's handler for http addresses (the prefix has no browser):
// appends the address it was given to a file and, with /show, also shows it.
//   demo_browser.exe [/show] LOG-FILE ADDRESS
#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

bool AppendLine(const std::wstring& path, const std::wstring& text) {
  HANDLE file = CreateFileW(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const std::wstring line = text + L"\r\n";
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), static_cast<int>(line.size()), bytes.data(), size, nullptr, nullptr);
  DWORD written = 0;
  const bool ok =
      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) && written == bytes.size();
  CloseHandle(file);
  return ok;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!argv) return 2;
  int next = 1;
  const bool show = count > next && lstrcmpiW(argv[next], L"/show") == 0;
  if (show) ++next;
  if (count != next + 2) {
    LocalFree(argv);
    return 2;
  }
  const std::wstring log = argv[next];
  const std::wstring address = argv[next + 1];
  LocalFree(argv);
  const bool logged = AppendLine(log, address);
  if (show) {
    const std::wstring text = L"The installer asked to open this address:\n\n" + address;
    MessageBoxW(nullptr, text.c_str(), L"Demo browser", MB_OK | MB_ICONINFORMATION);
  }
  return logged ? 0 : 1;
}
