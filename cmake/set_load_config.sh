#!/usr/bin/env bash
# Points the load configuration directory of a linked 32-bit PE file at its
# _load_config_used object (src/app/load_config_win.cpp), found in the
# linker's map: ld 2.40 leaves that directory empty.
set -euo pipefail
exe=$1 map=$2 size=$3
address=$(awk '$2 == "_load_config_used" { print $1; exit }' "$map")
[ -n "$address" ] || { echo "set_load_config: no _load_config_used in $map" >&2; exit 1; }
read_u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
pe=$(read_u32 "$exe" 60)
[ "$(od -An -c -j "$pe" -N2 "$exe" | tr -d ' ')" = "PE" ] || { echo "set_load_config: $exe is no PE file" >&2; exit 1; }
image_base=$(read_u32 "$exe" $((pe + 24 + 28)))
rva=$((address - image_base))
# The optional header follows the 24-byte signature and file header; its data
# directories start at offset 96, 8 bytes each; the load configuration is
# entry 10.
entry=$((pe + 24 + 96 + 10 * 8))
le32() {
  local v=$1
  printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))"
  printf "\\x$(printf %02x $(((v >> 16) & 255)))\\x$(printf %02x $(((v >> 24) & 255)))"
}
{ le32 "$rva"; le32 "$size"; } | dd of="$exe" bs=1 seek="$entry" conv=notrunc status=none
