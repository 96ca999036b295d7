#!/usr/bin/env bash
# Time from process start to the wizard's visible first page under Wine,
# against two floors started the same way in the same run: an empty dialog,
# and the same dialog after starting the platform parts the wizard starts
# (common controls, COM, GDI+, the shell, a rich edit control). Then the
# start-up's steps as the installer marks them (median milliseconds of each
# step, from Wine's time-stamped debug-string trace), and the decoding cost of
# each of the installer's pictures. The first page is the language page, or
# the already-installed page when an installed product is registered (as
# after tools/demo.sh).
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
bench="$build/win/startup_bench_test.exe"
wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='StartupBench.*FirstPage*' \
  >"$build/startup-bench.txt" 2>&1 || true
grep -E '^(rounds|median|best)' "$build/startup-bench.txt" || { cat "$build/startup-bench.txt"; exit 1; }

# The installers started by the benchmark write their marks into the same trace.
trace="$build/startup-marks.txt"
WINEDEBUG=-all,+timestamp,+debugstr wine "$bench" --gtest_also_run_disabled_tests \
  --gtest_filter='StartupBench.*MarkedStarts*' >"$trace" 2>&1 || true
echo "start-up steps (median ms of each step, from the step before it):"
awk '
  /OutputDebugStringA "ZantuSetup start-up: / {
    t = substr($1, 1, index($1, ":") - 1) * 1000
    step = $0; sub(/.*start-up: /, "", step); sub(/\\n".*/, "", step)
    if (step == "process start asked for") { round++; previous = t; next }
    if (!(step in seen)) { seen[step] = 1; order[++steps] = step }
    delta[step, round] = t - previous; count[step]++; previous = t
  }
  END {
    total = 0
    for (i = 1; i <= steps; i++) {
      s = order[i]; n = 0
      for (r = 1; r <= round; r++) if ((s, r) in delta) v[++n] = delta[s, r]
      for (a = 2; a <= n; a++) for (b = a; b > 1 && v[b - 1] > v[b]; b--) { x = v[b]; v[b] = v[b - 1]; v[b - 1] = x }
      m = v[int((n + 1) / 2)]; total += m; delete v
      printf "  %7.1f ms  %s (%d rounds)\n", m, s, n
    }
    printf "  %7.1f ms  sum of the medians\n", total
  }' "$trace"

wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='StartupBench.*PictureDecodes*' \
  >"$build/startup-pictures.txt" 2>&1 || true
grep -E '^(pictures|the others)' "$build/startup-pictures.txt" || cat "$build/startup-pictures.txt"
wineserver -k 2>/dev/null || true
