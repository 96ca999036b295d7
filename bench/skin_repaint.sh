#!/usr/bin/env bash
# A full repaint of the wizard under Wine (the background erased and composed,
# every visible control painted) on the download page while the banner fades,
# against an empty dialog of the same size repainted the same way in the same
# run, and each window's share. Then a second run with GDI+'s calls traced
# counts what the installer decodes and draws through GDI+ during repaints:
# a picture is decoded once, when it is loaded (by the installer's own
# decoder, which hands GDI+ the pixels: GdipCreateBitmapFromScan0; GDI+'s own
# decoding would be GdipCreateBitmapFromStream), so none is decoded between
# the marks, and every draw call goes through a GDI+ graphics object of its
# own.
#   bench/skin_repaint.sh            (builds if needed, runs on a virtual display)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
if [ -z "${ZANTU_BENCH_INNER:-}" ]; then
  if [ -f "$build/win/build.ninja" ]; then
    cmake --build "$build/win" --target ZantuSetup skin_repaint_bench_test minimal_dialog >/dev/null
  else
    "$root/tools/build.sh" >/dev/null
  fi
  ZANTU_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"
zantu_wine_env "$build"
wineserver -p 2>/dev/null || true  # one may be running already for this prefix
bench="$build/win/skin_repaint_bench_test.exe"

wine "$bench" --gtest_also_run_disabled_tests --gtest_filter='SkinRepaintBench.*FullRepaint*' \
  >"$build/skin-repaint-bench.txt" 2>&1 || true
grep -q '^surface' "$build/skin-repaint-bench.txt" || { cat "$build/skin-repaint-bench.txt"; exit 1; }
sed -n '/^surface/,/^\[/p' "$build/skin-repaint-bench.txt" | grep -v '^\['

# The installer inherits the trace settings and the output file.
trace="$build/skin-repaint-trace.txt"
WINEDEBUG=-all,trace+gdiplus wine "$bench" --gtest_also_run_disabled_tests \
  --gtest_filter='SkinRepaintBench.*BetweenMarks*' >"$trace" 2>&1 || true
between=$(sed -n '/^MARK repaints begin/,/^MARK repaints end/p' "$trace")
count() { grep -c ":$1" <<<"$between" || true; }
decoded=$(( $(count GdipCreateBitmapFromStream) + $(count GdipLoadImageFromStream) ))
made=$(count GdipCreateBitmapFromScan0)
drawn=$(( $(count GdipDrawImageRectI) + $(count GdipDrawImageRectRectI) + $(count GdipFillRectangleI) ))
echo "$(grep -E '^repaints between the marks' "$trace"): pictures decoded by GDI+ $decoded, bitmaps made from pixels $made, GDI+ picture draw calls $drawn"
before=$(sed '/^MARK repaints begin/q' "$trace")
echo "before the marks (start-up): pictures decoded by GDI+ $(grep -c ':GdipCreateBitmapFromStream' <<<"$before" || true), bitmaps made from pixels (the installer's pictures, and any GDI+ makes for itself) $(grep -c ':GdipCreateBitmapFromScan0' <<<"$before" || true)"
wineserver -k 2>/dev/null || true
