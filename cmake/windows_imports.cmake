# The system libraries the installer links against.
set(ZANTU_WIN_LIBS
  user32 gdi32 advapi32 shell32 ole32 oleaut32 shlwapi comctl32 comdlg32 gdiplus uuid
  wininet wintrust crypt32 version)
