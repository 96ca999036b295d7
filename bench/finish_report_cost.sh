#!/usr/bin/env bash
# The installation report's cost on the wizard's thread under Wine: Finish to
# the dialog's end with a report to a loopback service against the same run
# with no report, less the fixed 3,000 ms wait after the product's start
# (tests/system/finish_report_bench_test.cpp).
#   bench/finish_report_cost.sh [build root holding win/] [rounds]
# The Windows tree must be built (finish_report_bench_test, ZantuSetup and the
# fixture programs). Runs on a virtual display: every Wine process of the run,
# the prefix's own included, starts inside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-5}

if [ -z "${ZANTU_BENCH_INNER:-}" ]; then
  ZANTU_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$rounds"
fi

# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"
zantu_wine_env "$build"
wineserver -k 2>/dev/null || true  # this prefix's server only
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT
"$root/tests/fixtures/make_packages.sh" "$build" >/dev/null
"$root/tests/fixtures/make_demo_product.sh" "$build" >/dev/null

out="$build/bench-finish"
mkdir -p "$out"
export ZANTU_BENCH_ROUNDS=$rounds
status=0
(cd "$build/win" && wine finish_report_bench_test.exe --gtest_also_run_disabled_tests \
  --gtest_filter='FinishReportBench.*' >"$out/bench.txt" 2>&1) || status=$?
grep -E '^(round|median|report cost)|FAILED|Failure' "$out/bench.txt" || true
[ "$status" -eq 0 ] || { echo "the benchmark failed; see $out/bench.txt"; exit "$status"; }
