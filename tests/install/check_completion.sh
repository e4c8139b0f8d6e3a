#!/usr/bin/env bash
# The bash completion, sourced into a plain bash and asked as bash asks it,
# in a game directory of its own: the options, the saved games after
# --sheet and --report (with bash's split at '='), directories elsewhere.
set -u
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p SAVES games
touch SAVES/GHSAVE01.SAV SAVES/ghsave02.sav SAVES/NOTES.TXT GRIMHOLT.LST

failures=0
# The words as typed, the last one being completed; then what must come.
expect() {
  local wanted=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _grimholt_editor
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  if [[ $got != "$wanted" ]]; then
    echo "completing '$*': got '$got', wanted '$wanted'"
    failures=$((failures + 1))
  fi
}

expect '--no-backup --no-mouse ' grimholt-editor --no
expect '--help ' grimholt-editor --h
expect '--mono ' grimholt-editor --mo
expect '--report= ' grimholt-editor --re
expect 'GHSAVE01.SAV ghsave02.sav ' grimholt-editor --list = G
expect '--help --list= --mono --no-backup --no-mouse --report= --sheet= --version ' grimholt-editor -
expect 'GHSAVE01.SAV SAVES games ghsave02.sav ' grimholt-editor --sheet ''
expect 'GHSAVE01.SAV ghsave02.sav ' grimholt-editor --sheet = gh
expect 'GHSAVE01.SAV SAVES games ghsave02.sav ' grimholt-editor --report = ''
expect 'SAVES/GHSAVE01.SAV SAVES/ghsave02.sav ' grimholt-editor --report SAVES/
expect 'games ' grimholt-editor --no-backup g
complete -p grimholt-editor >/dev/null || { echo "no completion registered"; failures=$((failures + 1)); }
exit $((failures > 0))
