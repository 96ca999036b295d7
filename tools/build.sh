#!/usr/bin/env bash
# Configures and builds both trees:
#   build/native  portable logic, unit tests (ASan+UBSan), fuzzers, benchmarks, tools
#   build/win     ZantuSetup.exe and the Windows test programs (MinGW-w64 i686)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
jobs=${JOBS:-$(nproc)}

if [ ! -f "$build/native/build.ninja" ]; then
  cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
cmake --build "$build/native" -j "$jobs"

if [ ! -f "$build/win/build.ninja" ]; then
  cmake -S "$root" -B "$build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake"
fi
cmake --build "$build/win" -j "$jobs"
echo "installer: $build/win/ZantuSetup.exe"
