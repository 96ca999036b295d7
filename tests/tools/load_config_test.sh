#!/usr/bin/env bash
# Reads the installer's load configuration back from the built file: the
# directory must point at a 0x48-byte configuration whose DependentLoadFlags
# is LOAD_LIBRARY_SEARCH_SYSTEM32 (0x800).
set -euo pipefail
objdump=$1 exe=$2
read -r rva size < <("$objdump" -p "$exe" | awk '/Load Configuration Directory/ { print $3, $4 }')
[ -n "${rva:-}" ] && [ "$((16#$size))" -ne 0 ] || { echo "FAILED: $exe has no load configuration directory"; exit 1; }
# The file offset of the directory's address, from the section that holds it
# (objdump -h: index, name, size, VMA, LMA, file offset).
image_base=$((16#$("$objdump" -p "$exe" | awk '$1 == "ImageBase" { print $2 }')))
offset=
while read -r _ _ length vma _ file_offset _; do
  start=$((16#$vma - image_base))
  if [ $((16#$rva)) -ge $start ] && [ $((16#$rva)) -lt $((start + 16#$length)) ]; then
    offset=$((16#$file_offset + 16#$rva - start))
    break
  fi
done < <("$objdump" -h "$exe" | awk '$1 ~ /^[0-9]+$/')
[ -n "$offset" ] || { echo "FAILED: the directory's address 0x$rva is in no section"; exit 1; }
field() { od -An -tu"$2" -j $((offset + $1)) -N"$2" "$exe" | tr -d ' '; }
status=0
[ "$((16#$size))" -eq 72 ] && echo "ok: directory size 72" || { echo "FAILED: directory size $((16#$size))"; status=1; }
[ "$(field 0 4)" -eq 72 ] && echo "ok: Size 72" || { echo "FAILED: Size $(field 0 4)"; status=1; }
[ "$(field 54 2)" -eq 2048 ] && echo "ok: DependentLoadFlags 0x800" || {
  echo "FAILED: DependentLoadFlags $(field 54 2)"; status=1; }
exit $status
