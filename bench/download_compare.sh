#!/usr/bin/env bash
# Download throughput under Wine: the real DownloadWorker against a bare
# WinINet loop in the same run (tests/system/download_bench_test.cpp), then
# curl natively on the same loopback server and package, writing a file too.
#   bench/download_compare.sh <Windows build folder> [MiB]
# The Wine environment (WINEPREFIX and so on) must be set, as tools/test.sh does.
set -euo pipefail
build=$1
mib=${2:-256}
work="$build/bench-download"
rm -rf "$work" && mkdir -p "$work"
export ZANTU_BENCH_MIB=$mib
export ZANTU_BENCH_PORT_FILE=$(winepath -w "$work/address")
export ZANTU_BENCH_DONE_FILE=$(winepath -w "$work/done")
export WINEDEBUG=-all
/usr/bin/time -v -o "$work/wine-time.txt" wine "$build/download_bench_test.exe" --gtest_also_run_disabled_tests \
  --gtest_filter='DownloadBench.*' >"$work/bench.txt" 2>&1 &
bench=$!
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
wait "$bench" || true
grep -E '^(package|round|best|median|peak)' "$work/bench.txt"
cat "$work/curl.txt"
grep -E 'Maximum resident' "$work/wine-time.txt"
