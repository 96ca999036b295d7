#!/usr/bin/env bash
# Fails when a source under src/ includes a header from a folder above its own.
# The folders from the top down: a folder may include its own headers and
# those of any folder below it, never one above.
set -euo pipefail
src=${1:?usage: include_layering_test.sh <src folder>}
layers=(app wizard finish engine stats controls lang config platform res)

rank_of() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo ""
}

checked=0 bad=0
while IFS= read -r file; do
  relative=${file#"$src"/}
  folder=${relative%%/*}
  own=$(rank_of "$folder")
  if [ -z "$own" ]; then
    echo "FAILED: $relative is in a folder with no place in the layers: ${layers[*]}"
    bad=1
    continue
  fi
  while IFS= read -r included; do
    target=${included%%/*}
    [ "$target" = "$included" ] && continue  # a file of the same folder, named without one
    rank=$(rank_of "$target")
    checked=$((checked + 1))
    if [ -z "$rank" ]; then
      echo "FAILED: $relative includes $included, from a folder with no place in the layers"
      bad=1
    elif [ "$rank" -lt "$own" ]; then
      echo "FAILED: $relative ($folder) includes $included, from $target above it"
      bad=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.h.in' -o -name '*.rc' \) | sort)

[ "$checked" -gt 0 ] || { echo "FAILED: no includes found under $src"; exit 1; }
[ "$bad" -eq 0 ] && echo "ok: $checked includes checked, none climbs (${layers[*]})"
exit $bad
