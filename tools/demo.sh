#!/usr/bin/env bash
# The product's main job, end to end: builds the installer if needed, makes a
# signed demo package of a stand-in product, serves it on loopback, stamps a
# distribution copy whose DOWNLOAD_LINK points there, and runs that copy under
# Wine on your display. Without a display it runs on a virtual one, walks the
# pages itself and saves a screenshot of every page.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${ZANTU_BUILD_DIR:-$root/build}
export ZANTU_BUILD_DIR=$build

"$root/tools/setup.sh"
"$root/tools/build.sh" >/dev/null
# shellcheck source=tools/wine_env.sh
source "$root/tools/wine_env.sh"

if [ -z "${ZANTU_DEMO_INNER:-}" ] && [ -z "${DISPLAY:-}" ]; then
  echo "no display: running on a virtual one and walking the pages"
  ZANTU_DEMO_INNER=walk exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

wineserver -k 2>/dev/null || true
zantu_wine_env "$build"
wineserver -p

demo="$build/demo"
mkdir -p "$demo/site"
"$root/tests/fixtures/make_demo_product.sh" "$build"
cp "$build/win/packages/demo-product-signed.msi" "$demo/site/ZANTU_PC_Cleaner.msi"
cat >"$demo/site/thankyou.html" <<'HTML'
<!doctype html><title>Thank you</title><h1>Thank you for installing ZANTU PC Cleaner</h1>
HTML

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$root/tools/demo/serve.py" "$demo/site" "$port" "${ZANTU_DEMO_DOWNLOAD_SECONDS:-4}" >"$demo/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT

copy="$demo/ZantuSetup-demo.exe"
"$build/native/zantu-distblock" stamp "$build/win/ZantuSetup.exe" "$copy" \
  "DOWNLOAD_LINK=http://127.0.0.1:$port/ZANTU_PC_Cleaner.msi" \
  "THANKYOU_LINK=http://127.0.0.1:$port/thankyou.html" COUNTRY_ISO2=DE WID=1365 >/dev/null
echo "demo copy: $copy (package served on http://127.0.0.1:$port/)"

if [ "${ZANTU_DEMO_INNER:-}" = walk ]; then
  shots="$build/demo/screenshots"
  rm -rf "$shots" && mkdir -p "$shots"
  wine "$build/win/demo_walker.exe" "$(winepath -w "$copy")" "$(winepath -w "$shots")" >"$demo/walker.log" 2>&1 || {
    cat "$demo/walker.log"
    exit 1
  }
  cat "$demo/walker.log"
  echo "screenshots of every page: $shots"
else
  wine "$copy"
fi
