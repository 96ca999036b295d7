#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent and
# non-interactive: packages already present are not touched. Given package
# names, installs only those (tools/test.sh first asks for clang-format alone,
# so that the format check can run before the long installation and builds).
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev file
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix mingw-w64-i686-dev binutils-mingw-w64-i686
  wine wine32:i386 wine64 fonts-wine
  xvfb xauth x11-apps
  wixl msitools osslsigncode openssl
  imagemagick
  googletest libgtest-dev libbenchmark-dev
  python3 python3-pil fonts-dejavu-core fonts-liberation2 curl
  clang-format
)
[ $# -gt 0 ] && packages=("$@")

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
