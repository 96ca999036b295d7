#!/usr/bin/env bash
# Download throughput under Wine (tests/system/download_bench_test.cpp).
#
# Headline: the package comes from a server outside Wine
# (bench/package_server.py), as a user's download comes from outside the
# machine, and the real wizard on its download page (dialog, skin, banner
# fades) is set against the two floors of the same rounds: the bare WinINet
# loop, and the bare loop sending one synchronous PBM_SETPOS per block to a
# plain progress bar, which is what the wizard's design asks of its worker.
#
# Then, with the package served from inside Wine (where the server competes
# with the program for the Wine server): the real DownloadWorker beside a
# bare progress control against the bare loop, curl natively on that server,
# and the real wizard against the bare loop, with its peak private bytes
# after a small and a big package.
#   bench/download_compare.sh [MiB] [rounds] [MiB inside Wine]
#   (defaults 1024, 3 and 256; builds if needed, runs on a virtual display)
# ZANTU_BENCH_OTHER_INSTALLER=<Unix path of another ZantuSetup.exe> also sets
# that build's wizard beside this one in the headline's rounds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
if [ -z "${ZANTU_BENCH_INNER:-}" ]; then
  "$root/tools/build.sh" >/dev/null
  ZANTU_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
native_mib=${1:-1024}
export ZANTU_BENCH_ROUNDS=${2:-3}
mib=${3:-256}
# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"
zantu_wine_env "$build"
wineserver -k 2>/dev/null || true  # this prefix's server, left by an earlier run
wineserver -w 2>/dev/null || true
wineserver -p
bench="$build/win/download_bench_test.exe"
work="$build/bench-download"
rm -rf "$work" && mkdir -p "$work"

python3 "$root/bench/package_server.py" $((native_mib * 1024 * 1024)) "$work/native-address" &
native_server=$!
trap 'kill $native_server 2>/dev/null || true' EXIT
for _ in $(seq 1 300); do [ -f "$work/native-address" ] && break; sleep 0.1; done
if [ -n "${ZANTU_BENCH_OTHER_INSTALLER:-}" ]; then
  ZANTU_BENCH_OTHER_INSTALLER=$(winepath -w "$ZANTU_BENCH_OTHER_INSTALLER")
  export ZANTU_BENCH_OTHER_INSTALLER
fi
ZANTU_BENCH_NATIVE_ADDRESS=$(tr -d '\r\n' <"$work/native-address") ZANTU_BENCH_NATIVE_MIB=$native_mib \
  wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='DownloadBench.*FromANativeServer*' \
  >"$work/native.txt" 2>&1 || true
kill $native_server 2>/dev/null || true
wait $native_server 2>/dev/null || true
unset ZANTU_BENCH_OTHER_INSTALLER
echo "served natively, outside Wine:"
grep -E '^(package|round|headline|the other)' "$work/native.txt" || { cat "$work/native.txt"; exit 1; }

export ZANTU_BENCH_MIB=$mib
unset ZANTU_BENCH_ROUNDS
ZANTU_BENCH_PORT_FILE=$(winepath -w "$work/address")
ZANTU_BENCH_DONE_FILE=$(winepath -w "$work/done")
export ZANTU_BENCH_PORT_FILE ZANTU_BENCH_DONE_FILE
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
echo "served from inside Wine: the worker beside a bare progress control:"
grep -E '^(package|round|best|median|peak)' "$work/bench.txt"
cat "$work/curl.txt"
grep -E 'Maximum resident' "$work/wine-time.txt"

unset ZANTU_BENCH_PORT_FILE ZANTU_BENCH_DONE_FILE
wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='DownloadBench.*WizardDownloadPage*' \
  >"$work/wizard.txt" 2>&1 || true
echo "served from inside Wine: the real wizard on its download page:"
grep -E '^(package|round|best|median|wizard peak)' "$work/wizard.txt" || cat "$work/wizard.txt"
wineserver -k 2>/dev/null || true
