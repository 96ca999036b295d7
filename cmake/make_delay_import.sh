#!/usr/bin/env bash
# Writes an assembly file that delay-loads one system DLL: for every function
# of MinGW's import library it defines the import slot the compiler calls
# through (__imp__Name@N), first pointing at a stub. The stub asks
# zantu_delay_resolve for the real address, which loads the DLL from the
# system folder only and stores the address in the slot, then jumps there. A
# function that cannot be found answers 0 with ERROR_PROC_NOT_FOUND.
#
# Functions that an earlier DLL's file already defines (some are in more than
# one import library) are left out: pass those files after the output.
set -euo pipefail
nm=$1 import_lib=$2 dll=$3 out=$4
shift 4
taken=$(mktemp)
trap 'rm -f "$taken"' EXIT
for earlier in "$@"; do
  awk '$1 == ".globl" && $2 ~ /^__imp__/ { sub(/^__imp__/, "", $2); print $2 }' "$earlier"
done | sort -u >"$taken"
tag=$(echo "$dll" | tr -c 'A-Za-z0-9\n' '_')
{
  echo "# Generated from $(basename "$import_lib") for $dll."
  echo "	.section .rdata,\"dr\""
  echo "_zantu_dll_${tag}:"
  # The DLL name as a wide string for LoadLibraryExW.
  printf '%s' "$dll" | od -An -tu1 -v | tr -s ' ' '\n' | grep -v '^$' | awk '{ printf "\t.short %s\n", $1 } END { print "\t.short 0" }'
  index=0
  "$nm" "$import_lib" | awk '$2 == "I" && $3 ~ /^__imp__/ { sub(/^__imp__/, "", $3); print $3 }' | sort -u |
  comm -23 - "$taken" |
  while read -r symbol; do
    name=${symbol%@*}
    bytes=0
    [ "$symbol" != "$name" ] && bytes=${symbol##*@}
    cat <<ASM
	.section .rdata,"dr"
_zantu_name_${tag}_${index}:
	.asciz "${name}"
	.data
	.globl __imp__${symbol}
__imp__${symbol}:
	.long _zantu_stub_${tag}_${index}
	.text
	.globl _${symbol}
_${symbol}:
	jmp *__imp__${symbol}
_zantu_stub_${tag}_${index}:
	pushl %ecx
	pushl %edx
	pushl \$_zantu_fail_${tag}_${index}
	pushl \$__imp__${symbol}
	pushl \$_zantu_name_${tag}_${index}
	pushl \$_zantu_dll_${tag}
	call _zantu_delay_resolve@16
	popl %edx
	popl %ecx
	jmp *%eax
_zantu_fail_${tag}_${index}:
	xorl %eax, %eax
	ret \$${bytes}
ASM
    index=$((index + 1))
  done
} >"$out"
