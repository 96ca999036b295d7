#!/usr/bin/env bash
# zantu-distblock against the installer's own build mode (run under Wine) and
# its report on good and damaged files.
set -uo pipefail
tool=$1       # native zantu-distblock
installer=$2  # build/win/ZantuSetup.exe
work=$3       # scratch folder
signed=$4     # a stamped copy signed afterwards (made by tests/fixtures/make_signed_stamp.sh)
grown=$5      # a signed copy whose certificate table was grown to hold a second block (same script)
rm -rf "$work" && mkdir -p "$work"
failures=0
passes=0
check() {  # description, command...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; passes=$((passes + 1)); else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
contains() { grep -qF -- "$2" "$1"; }
not_contains() { ! grep -qF -- "$2" "$1"; }

entries=(DOWNLOAD_LINK=http://127.0.0.1:8080/pkg.msi "wid=13 65" COUNTRY_ISO2=DE "no-equals" "EMPTY=" "UNI=é…")

# Same bytes from the tool and from build mode, once and stamped twice.
wine "$installer" -build "$(winepath -w "$work/by-installer.exe")" "${entries[@]}" >/dev/null 2>&1
"$tool" stamp "$installer" "$work/by-tool.exe" "${entries[@]}" >/dev/null
check "stamp matches build mode" cmp -s "$work/by-installer.exe" "$work/by-tool.exe"
wine "$work/by-installer.exe" -Build "$(winepath -w "$work/twice-installer.exe")" WID=2 >/dev/null 2>&1
"$tool" stamp "$work/by-tool.exe" "$work/twice-tool.exe" WID=2 >/dev/null
check "stamped twice matches build mode" cmp -s "$work/twice-installer.exe" "$work/twice-tool.exe"

# show: unstamped, stamped, stamped twice, signed.
"$tool" show "$installer" >"$work/unstamped.txt"
check "unstamped: no block" contains "$work/unstamped.txt" "no distribution block"
check "unstamped: defaults named" contains "$work/unstamped.txt" "built-in defaults"
"$tool" show "$work/by-tool.exe" >"$work/stamped.txt"
check "stamped: six entries" contains "$work/stamped.txt" "distribution block: 6 entries"
check "stamped: first entry in block order" contains "$work/stamped.txt" "1. DOWNLOAD_LINK=http://127.0.0.1:8080/pkg.msi"
check "stamped: text kept as given" contains "$work/stamped.txt" "6. UNI=é…"
check "stamped: entries before one without = not applied" contains "$work/stamped.txt" "3. COUNTRY_ISO2=DE   (not applied)"
check "stamped: nothing follows" contains "$work/stamped.txt" "nothing follows the block"
"$tool" show "$work/twice-tool.exe" >"$work/twice.txt"
check "stamped twice: only the later block" contains "$work/twice.txt" "distribution block: 1 entries"
"$tool" show "$signed" >"$work/signed.txt"
check "signed: block found" contains "$work/signed.txt" "3. WID=4242"
check "signed: certificate table reported" contains "$work/signed.txt" "certificate table follows the block"
check "signed: only the signed bytes count" contains "$work/signed.txt" "bytes before the certificate table"
check "signed: no warning" not_contains "$work/signed.txt" "warning"

# A signed copy's block inside or after its certificate table is not the one used.
"$tool" show "$grown" >"$work/grown.txt"
check "grown table: the signed block is used" contains "$work/grown.txt" "2. THANKYOU_LINK=http://thanks.example/signed"
check "grown table: the hidden block is not listed" not_contains "$work/grown.txt" "hidden.example"
check "grown table: warned about" contains "$work/grown.txt" "warning: a distribution block lies inside the certificate table"
"$tool" stamp "$signed" "$work/restamped.exe" WID=after >/dev/null
"$tool" show "$work/restamped.exe" >"$work/restamped.txt"
check "stamped after signing: the signed block is kept" contains "$work/restamped.txt" "3. WID=4242"
check "stamped after signing: warned about" contains "$work/restamped.txt" "warning: a distribution block lies after the certificate table"

# Damaged blocks.
"$tool" stamp "$installer" "$work/eleven.exe" A=1 B=2 C=3 D=4 E=5 F=6 G=7 H=8 I=9 J=10 K=11 >/dev/null
"$tool" show "$work/eleven.exe" >"$work/eleven.txt"
check "eleven entries: unusable" contains "$work/eleven.txt" "unusable: it counts 11 entries"
python3 - "$work" <<'PY'
import sys, struct
work = sys.argv[1]
marker = b"D" * 20
open(f"{work}/hostile.exe", "wb").write(b"MZ" + b"x" * 30 + struct.pack("<i", 0x7FFFFFF0) + struct.pack("<i", 1) + marker)
data = open(f"{work}/by-tool.exe", "rb").read()
open(f"{work}/truncated.exe", "wb").write(data[-60:])
PY
"$tool" show "$work/hostile.exe" >"$work/hostile.txt"
check "hostile length: unusable" contains "$work/hostile.txt" "a length field reaches outside the file"
"$tool" show "$work/truncated.exe" >"$work/truncated.txt"
check "truncated: unusable" contains "$work/truncated.txt" "unusable"

# Errors and usage.
"$tool" show "$work/missing.exe" >/dev/null 2>"$work/missing.txt"; code=$?
check "missing file: exit 1" test "$code" -eq 1
check "missing file: message" contains "$work/missing.txt" "missing.exe"
"$tool" stamp "$installer" "$work/no/such/dir/out.exe" A=1 >/dev/null 2>&1; code=$?
check "unwritable output: exit 1" test "$code" -eq 1
"$tool" stamp "$installer" "$work/x.exe" >/dev/null 2>&1; code=$?
check "stamp without entries: usage" test "$code" -eq 2
"$tool" --help >"$work/help.txt"; code=$?
check "help: exit 0 with usage" test "$code" -eq 0 -a -s "$work/help.txt"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
