#!/usr/bin/env bash
# Download throughput under Wine, each against a bare WinINet loop on the same
# loopback server in the same run (tests/system/download_bench_test.cpp):
# first the real DownloadWorker beside a bare progress control, then curl
# natively on the same server and package, writing a file too; last the real
# wizard on its download page (dialog, skin, banner fades), with its peak
# private bytes after a small and a big package.
#   bench/download_compare.sh [MiB]   (builds if needed, runs on a virtual display)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
if [ -z "${ZANTU_BENCH_INNER:-}" ]; then
  "$root/tools/build.sh" >/dev/null
  ZANTU_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
mib=${1:-256}
# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"
zantu_wine_env "$build"
wineserver -k 2>/dev/null || true  # this prefix's server, left by an earlier run
wineserver -w 2>/dev/null || true
wineserver -p
bench="$build/win/download_bench_test.exe"
work="$build/bench-download"
rm -rf "$work" && mkdir -p "$work"
export ZANTU_BENCH_MIB=$mib
export ZANTU_BENCH_PORT_FILE=$(winepath -w "$work/address")
export ZANTU_BENCH_DONE_FILE=$(winepath -w "$work/done")
/usr/bin/time -v -o "$work/wine-time.txt" wine "$bench" --gtest_also_run_disabled_tests \
  --gtest_filter='DownloadBench.*WorkerAgainst*' >"$work/bench.txt" 2>&1 &
bench_pid=$!
for _ in $(seq 1 3000); do [ -f "$work/address" ] && break; sleep 0.1; done
address=$(tr -d '\r\n' <"$work/address")
best=""
for round in 1 2 3; do
  seconds=$(curl -s -o "$work/curl.bin" -w '%{time_total}' "$address")
  echo "curl round $round: $seconds s ($(echo "$mib / $seconds" | bc -l | xargs printf '%.0f') MiB/s)" >>"$work/curl.txt"
  best=$(printf '%s\n%s\n' "$seconds" "${best:-$seconds}" | sort -g | head -1)
  rm -f "$work/curl.bin"
done
echo "curl best: $(echo "$mib / $best" | bc -l | xargs printf '%.0f') MiB/s" >>"$work/curl.txt"
touch "$work/done"
wait "$bench_pid" || true
echo "the worker beside a bare progress control:"
grep -E '^(package|round|best|median|peak)' "$work/bench.txt"
cat "$work/curl.txt"
grep -E 'Maximum resident' "$work/wine-time.txt"

unset ZANTU_BENCH_PORT_FILE ZANTU_BENCH_DONE_FILE
wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='DownloadBench.*WizardDownloadPage*' \
  >"$work/wizard.txt" 2>&1 || true
echo "the real wizard on its download page:"
grep -E '^(package|round|best|median|wizard peak)' "$work/wizard.txt" || cat "$work/wizard.txt"
wineserver -k 2>/dev/null || true
