#!/usr/bin/env bash
# The language manager keeps its listeners for the whole run and never drops
# one: CMainDlg registers itself once, in its constructor, and lives on
# InitInstance's stack, while the manager lives as long as the application
# object. That is sound only while every switch of the language comes from
# the dialog while it lives: its language buttons, handled on the dialog's
# own thread inside DoModal. Fails when any other code under src/ switches
# the language or registers a listener, or when these calls are gone.
set -euo pipefail
src=${1:?usage: language_switch_callers_test.sh <src folder>}

# "file function" for each call of $1 outside the manager's own files: the
# function is the last definition begun at the start of a line above the call
# (the name before its parameter list). Comments are not calls.
callers() {
  local call=$1 file
  while IFS= read -r file; do
    awk -v call="$call" -v file="${file#"$src"/}" '
      { line = $0; sub(/\/\/.*/, "", line) }
      line ~ /^[A-Za-z~]/ && match(line, /[A-Za-z_~][A-Za-z_0-9:~]*\(/) {
        function_name = substr(line, RSTART, RLENGTH - 1)
      }
      index(line, call "(") { print file, function_name }
    ' "$file"
  done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) ! -name 'language_manager.*' | sort)
}

bad=0
expect() {
  local call=$1 expected=$2 found
  found=$(callers "$call")
  if [ "$found" != "$expected" ]; then
    echo "FAILED: $call is called from:"
    echo "${found:-(nowhere)}" | sed "s/^/  /"
    echo "  and only from: $expected"
    bad=1
  fi
}
expect Switch_Language "wizard/main_dlg_win.cpp CMainDlg::OnLanguageButton"
expect Add_Multilanguage "wizard/main_dlg_win.cpp CMainDlg::CMainDlg"
[ "$bad" -eq 0 ] && echo "ok: the language is switched, and a listener registered, only by the dialog"
exit "$bad"
