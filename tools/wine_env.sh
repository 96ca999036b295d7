# Sourced by the scripts that run Windows programs: a Wine prefix of the
# project's own inside the build folder, with its own HOME, no Mono/Gecko
# installers, no desktop entries, and windows that exit without the 2 s wait
# Wine otherwise spends when there is no window manager.
zantu_wine_env() {
  local build=$1
  export WINEPREFIX="$build/wineprefix"
  export WINEARCH=win64
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export HOME="$build/winehome"
  unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy
  mkdir -p "$HOME"
  if [ ! -f "$WINEPREFIX/.zantu-ready" ]; then
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.zantu-ready"
  fi
}
