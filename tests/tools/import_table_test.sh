#!/usr/bin/env bash
# Fails when the installer imports a DLL statically that Windows would look
# for in the program's own folder first: only kernel32 and known DLLs may be
# in its import table (everything else is delay-loaded from the system folder).
set -euo pipefail
objdump=$1 exe=$2
allowed="KERNEL32.DLL USER32.DLL GDI32.DLL ADVAPI32.DLL SHELL32.DLL OLE32.DLL OLEAUT32.DLL SHLWAPI.DLL MSVCRT.DLL COMDLG32.DLL GDIPLUS.DLL COMCTL32.DLL"
imports=$("$objdump" -p "$exe" | awk '/DLL Name:/ { print toupper($3) }' | sort -u)
[ -n "$imports" ] || { echo "FAILED: no import table read from $exe"; exit 1; }
bad=0
for dll in $imports; do
  case " $allowed " in
    *" $dll "*) echo "ok: $dll" ;;
    *) echo "FAILED: $dll is imported statically; delay-load it (cmake/windows_imports.cmake)"; bad=1 ;;
  esac
done
exit $bad
