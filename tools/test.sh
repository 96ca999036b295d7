#!/usr/bin/env bash
# Checks the C++ formatting, installs what is missing, builds everything and
# runs every test: the native unit tests under sanitizers, a short run of each fuzzer, then the system
# tests of the real installer under Wine on a virtual display.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
fuzz_seconds=${FUZZ_SECONDS:-15}
export ZANTU_BUILD_DIR=$build

# The format check first, so that a slip fails in seconds: it needs only
# clang-format, which a fresh machine gets before everything else.
echo "== formatting"
"$root/tools/setup.sh" clang-format || exit 1
"$root/tools/check_format.sh" || exit 1

"$root/tools/setup.sh" || exit 1
"$root/tools/build.sh" || exit 1

status=0

echo "== native unit tests"
ctest --test-dir "$build/native" --output-on-failure -j "$(nproc)" || status=1

echo "== fuzzers, ${fuzz_seconds} s each"
for fuzzer in "$build"/native/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  corpus="$build/fuzz-corpus/$(basename "$fuzzer")"
  mkdir -p "$corpus"
  if ! "$fuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=0 "$corpus" >"$build/$(basename "$fuzzer").log" 2>&1; then
    echo "FAILED: $(basename "$fuzzer") (see $build/$(basename "$fuzzer").log)"
    tail -40 "$build/$(basename "$fuzzer").log"
    status=1
  else
    echo "ok: $(basename "$fuzzer")"
  fi
done

echo "== system tests under Wine"
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/tools/wine_tests.sh" || status=1
exit $status
