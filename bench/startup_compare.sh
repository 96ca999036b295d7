#!/usr/bin/env bash
# Time from process start to the wizard's visible first page under Wine,
# against floors started the same way in the same rounds: an empty dialog;
# the same dialog with the installer's manifest after it has started the
# platform parts the wizard starts (Common Controls 6.0, COM, GDI+, the
# shell, a rich edit control); and that program showing the installer's own
# dialog template with its controls, bare. The rounds are interleaved: each
# starts all four, in an order that turns from round to round. Printed: each
# side's median and spread, and the median of the rounds' ratios. Then the
# start-up's steps as the installer and that floor mark them (median
# milliseconds of each step, from Wine's time-stamped debug-string trace), and
# the decoding cost of each of the installer's pictures. The first page is
# the language page, or the already-installed page when an installed product
# is registered (as after tools/demo.sh).
#   bench/startup_compare.sh [rounds]   (default 21; builds if needed, runs on a virtual display)
# ZANTU_BENCH_OTHER_INSTALLER=<Unix path of another ZantuSetup.exe> also sets
# that build beside this one, in the same rounds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
if [ -z "${ZANTU_BENCH_INNER:-}" ]; then
  "$root/tools/build.sh" >/dev/null
  ZANTU_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export ZANTU_BENCH_ROUNDS=${1:-21}
# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"
zantu_wine_env "$build"
wineserver -k 2>/dev/null || true  # this prefix's server, left by an earlier run
wineserver -w 2>/dev/null || true
wineserver -p
bench="$build/win/startup_bench_test.exe"
if [ -n "${ZANTU_BENCH_OTHER_INSTALLER:-}" ]; then
  ZANTU_BENCH_OTHER_INSTALLER=$(winepath -w "$ZANTU_BENCH_OTHER_INSTALLER")
  export ZANTU_BENCH_OTHER_INSTALLER
fi
wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='StartupBench.*FirstPage*' \
  >"$build/startup-bench.txt" 2>&1 || true
grep -E '^(rounds|wizard|dialog|empty|the wizard|the other|median|ratio|best)' "$build/startup-bench.txt" ||
  { cat "$build/startup-bench.txt"; exit 1; }

# The programs started by the benchmark write their marks into the same trace.
trace="$build/startup-marks.txt"
WINEDEBUG=-all,+timestamp,+debugstr wine "$bench" --gtest_also_run_disabled_tests \
  --gtest_filter='StartupBench.*MarkedStarts*' >"$trace" 2>&1 || true
echo "start-up steps (median ms of each step, from the step before it):"
awk '
  /OutputDebugStringA ".* start-up: / {
    t = substr($1, 1, index($1, ":") - 1) * 1000
    line = $0; sub(/.*OutputDebugStringA "/, "", line); sub(/\\n".*/, "", line)
    program = line; sub(/ start-up: .*/, "", program)
    step = line; sub(/.* start-up: /, "", step)
    if (step == "process start asked for") {
      if (!(program in rounds)) programs[++program_count] = program
      rounds[program]++; previous[program] = t; next
    }
    key = program SUBSEP step
    if (!(key in seen)) { seen[key] = 1; order[program, ++steps[program]] = step }
    delta[key, rounds[program]] = t - previous[program]; previous[program] = t
  }
  END {
    for (p = 1; p <= program_count; p++) {
      program = programs[p]; total = 0
      printf "  %s, %d rounds:\n", program, rounds[program]
      for (i = 1; i <= steps[program]; i++) {
        s = order[program, i]; n = 0
        for (r = 1; r <= rounds[program]; r++) if ((program, s, r) in delta) v[++n] = delta[program, s, r]
        for (a = 2; a <= n; a++) for (b = a; b > 1 && v[b - 1] > v[b]; b--) { x = v[b]; v[b] = v[b - 1]; v[b - 1] = x }
        m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2; total += m; delete v
        printf "  %7.1f ms  %s\n", m, s
      }
      printf "  %7.1f ms  sum of the medians\n", total
    }
  }' "$trace"

wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='StartupBench.*PictureDecodes*' \
  >"$build/startup-pictures.txt" 2>&1 || true
grep -E '^(pictures|the others)' "$build/startup-pictures.txt" || cat "$build/startup-pictures.txt"
wineserver -k 2>/dev/null || true
