#!/usr/bin/env bash
# Fails when a tracked C++ source, as it is in the working tree, differs from
# what clang-format makes of it with the repository's .clang-format, and names
# the files that differ. `clang-format -i FILE` mends one.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1

sources=()
while IFS= read -r -d '' file; do
  [ -f "$file" ] && sources+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h' '*.cc' '*.hpp')
[ ${#sources[@]} -gt 0 ] || { echo "no C++ sources found"; exit 1; }

report=$(clang-format --style=file --dry-run --Werror "${sources[@]}" 2>&1)
status=$?
if [ $status -ne 0 ]; then
  echo "not formatted with clang-format (clang-format -i FILE mends it):"
  files=$(printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
  if [ -n "$files" ]; then
    printf '  %s\n' $files
  else
    # clang-format failed for another reason (no style file, unreadable file).
    printf '%s\n' "$report" | head -5
  fi
  exit 1
fi
echo "ok: ${#sources[@]} C++ sources formatted"
