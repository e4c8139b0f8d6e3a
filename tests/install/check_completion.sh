#!/usr/bin/env bash
# The bash completion, sourced into a plain bash and asked as bash asks it,
# in a game directory of its own: the options, the saved games after every
# option that takes one (with bash's split at '='), those of a game
# directory named on the line, files after -o and --import's SAVE,
# directories elsewhere.
set -u
source "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p SAVES games other/Saves
touch SAVES/GHSAVE01.SAV SAVES/ghsave02.sav SAVES/NOTES.TXT GRIMHOLT.LST edit.json other/Saves/GHSAVE09.SAV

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
expect '--report= --restore= ' grimholt-editor --re
expect '--export= ' grimholt-editor --ex
expect '--output= ' grimholt-editor --o
expect 'GHSAVE01.SAV ghsave02.sav ' grimholt-editor --list = G
expect '--backups= --diff= --export= --help --import= --list= --mono --no-backup --no-mouse --output= --report= '\
'--restore= --sheet= --version -V -h -o ' grimholt-editor -
expect 'GHSAVE01.SAV SAVES games ghsave02.sav other ' grimholt-editor --sheet ''
expect 'GHSAVE01.SAV ghsave02.sav ' grimholt-editor --sheet = gh
expect 'GHSAVE01.SAV SAVES games ghsave02.sav other ' grimholt-editor --report = ''
expect 'SAVES/GHSAVE01.SAV SAVES/ghsave02.sav ' grimholt-editor --report SAVES/
expect 'games ' grimholt-editor --no-backup g
for option in --export --import --diff --backups --restore; do
  expect 'GHSAVE01.SAV ghsave02.sav ' grimholt-editor "$option" G
  expect 'GHSAVE01.SAV ghsave02.sav ' grimholt-editor "$option" = G
done
expect 'edit.json ' grimholt-editor --export GHSAVE01.SAV -o e
expect 'edit.json ' grimholt-editor --export=GHSAVE01.SAV --output = e
expect 'edit.json ' grimholt-editor --import GHSAVE01.SAV e
expect 'edit.json ' grimholt-editor --import = GHSAVE01.SAV e
expect 'GHSAVE01.SAV games ghsave02.sav ' grimholt-editor --diff GHSAVE01.SAV g
expect 'GHSAVE01.SAV games ghsave02.sav ' grimholt-editor --diff = GHSAVE01.SAV g
# After a game directory, its saved games, not those of the current one.
expect 'GHSAVE09.SAV ' grimholt-editor other --list G
expect 'GHSAVE09.SAV ' grimholt-editor other/ --no-backup --diff = G
expect 'GHSAVE09.SAV ' grimholt-editor other --diff GHSAVE09.SAV G
# A save's name that is a directory is no game directory.
expect 'GHSAVE01.SAV ghsave02.sav ' grimholt-editor --diff = other G
complete -p grimholt-editor >/dev/null || { echo "no completion registered"; failures=$((failures + 1)); }
exit $((failures > 0))
