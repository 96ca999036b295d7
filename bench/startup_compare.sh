#!/usr/bin/env bash
# Time from process start to the wizard's visible first page under Wine,
# against an empty dialog program started the same way in the same run.
#   bench/startup_compare.sh            (builds if needed, runs on a virtual display)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
if [ -z "${ZANTU_BENCH_INNER:-}" ]; then
  "$root/tools/build.sh" >/dev/null
  ZANTU_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"
wineserver -k 2>/dev/null || true
zantu_wine_env "$build"
wineserver -p
wine "$build/win/startup_bench_test.exe" --gtest_also_run_disabled_tests --gtest_filter='StartupBench.*' \
  >"$build/startup-bench.txt" 2>&1 || true
grep -E '^(rounds|median|best)' "$build/startup-bench.txt"
wineserver -k 2>/dev/null || true
