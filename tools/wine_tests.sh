#!/usr/bin/env bash
# The system tests under Wine. Runs inside the virtual display (tools/test.sh
# starts it under xvfb-run): every Wine process, the prefix's desktop process
# included, must see the same display, or windows made later have no driver.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"
wineserver -k 2>/dev/null || true
zantu_wine_env "$build"
wineserver -p
status=0
for script in "$root"/tests/fixtures/*.sh; do
  [ -x "$script" ] || continue
  "$script" "$build" || { echo "FAILED: $(basename "$script")"; status=1; }
done
ctest --test-dir "$build/win" --output-on-failure -j 1 || status=1
wineserver -k 2>/dev/null || true
exit $status
