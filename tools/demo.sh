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

zantu_wine_env "$build"
# A server left by an earlier run of this prefix would refuse a new one.
wineserver -k 2>/dev/null || true
wineserver -p

# A fresh Wine prefix says the user relies on the keyboard; Windows does not,
# unless the user says so. ZANTU_DEMO_KEYBOARD=1 shows the wizard's keyboard
# mode instead.
keyboard=${ZANTU_DEMO_KEYBOARD:-0}
wine reg add 'HKCU\Control Panel\Accessibility\Keyboard Preference' /v On /d "$keyboard" /f >/dev/null 2>&1
wine reg add 'HKCU\Control Panel\Accessibility\Blind Access' /v On /d 0 /f >/dev/null 2>&1

demo="$build/demo"
mkdir -p "$demo/site"
"$root/tests/fixtures/make_demo_product.sh" "$build"
# The same product with a 2 MiB payload file, so the download takes several of
# the installer's 256 KiB blocks and its bar is seen moving; signed like the
# tests' demo package.
packages="$build/win/packages"
head -c 2097152 /dev/urandom >"$packages/demo/demo-payload.bin"
sed -e 's|^\( *\)</Component>|\1</Component>\n\1<Component Id="Payload" Guid="{9C41D7E2-6A3B-4E85-B1F0-3D7A2C5E8B96}"><File Id="Payload" Name="demo-payload.bin" Source="demo-payload.bin" KeyPath="yes"/></Component>|' \
  -e 's|^\( *\)<ComponentRef Id="Product"/>|&\n\1<ComponentRef Id="Payload"/>|' \
  "$root/tests/fixtures/msi/demo_product.wxs" >"$packages/demo/demo_product_payload.wxs"
(cd "$packages/demo" && wixl -o demo_product_payload.msi demo_product_payload.wxs)
rm -f "$demo/site/ZANTU_PC_Cleaner.msi"
osslsigncode sign -certs "$packages/demo/demo-cert.pem" -key "$packages/demo/demo-key.pem" -n "ZANTU PC Cleaner" \
  -in "$packages/demo/demo_product_payload.msi" -out "$demo/site/ZANTU_PC_Cleaner.msi" >/dev/null
cat >"$demo/site/thankyou.html" <<'HTML'
<!doctype html><title>Thank you</title><h1>Thank you for installing ZANTU PC Cleaner</h1>
HTML

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 "$root/tools/demo/serve.py" "$demo/site" "$port" "${ZANTU_DEMO_DOWNLOAD_SECONDS:-4}" >"$demo/server.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wineserver -k 2>/dev/null || true' EXIT

# The prefix has no browser: the demo's own handler takes the shell's "open"
# of http addresses, writes each address to a file and, on a real display,
# shows it. (On Wine, HKCR lands in HKLM\Software\Classes.)
opened="$demo/opened-addresses.txt"
rm -f "$opened"
show=/show
[ "${ZANTU_DEMO_INNER:-}" = walk ] && show=
wine reg add 'HKCR\http\shell\open\command' /ve /f \
  /d "\"$(winepath -w "$build/win/demo_browser.exe")\" $show \"$(winepath -w "$opened")\" \"%1\"" \
  >"$demo/handler.log" 2>&1

# Prints what the installer asked the shell to open, waiting a little for the
# handler, which runs on its own.
print_opened() {
  for _ in $(seq 50); do
    [ -s "$opened" ] && break
    sleep 0.1
  done
  if [ -s "$opened" ]; then
    sed 's/^/thank-you page opened: /' "$opened"
  else
    echo "no address was opened"
  fi
}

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
print_opened
