#!/usr/bin/env bash
# Writes tools/hot-functions.txt: the program's functions that a usual
# session runs (start, the main menu, the load list, the character editor
# and its save, Quit: what bench/startup.sh measures), as callgrind sees them. The link
# puts them first in the text, side by side, so that a run maps a few pages
# of code instead of nearly all of them; functions missing from the list
# still link, only further out (bench/startup.sh says when some are). Run
# it again after larger changes, from the project's root, on a Release or
# RelWithDebInfo build (valgrind installed):
#
#   tools/hot-functions.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/callgrind-setup.sh "$@"

down=$'\e[B'
runs=0
# Runs the editor in DIR with KEYS typed, in an 80 x 25 pseudo-terminal.
profile() {
  local dir=$1 keys=$2
  runs=$((runs + 1))
  (cd "$dir" && printf '%s' "$keys" | TERM=xterm-256color timeout 120 script -q -e -B /dev/null \
    -c "stty rows 25 cols 80 raw -echo; valgrind --tool=callgrind --demangle=no --log-file=/dev/null \
    --callgrind-out-file=$work/run.$runs $editor" >/dev/null 2>&1) || { echo "the run in $dir failed" >&2; exit 1; }
}

# The character form is saved with F10 y, as bench/startup.sh saves it.
profile "$work/demo" 'l'$'\r\r''ece'$'\t\t'"$down"$'\e[21~''ym'$'\e''q'
profile "$work/full" "l$down$down$down$down$down$down$down$down$down$down$down"$'\e\e''q'
profile "$work/demo" "$down$down$down$down$down$down$down$down$down$down$down"'q'

editor_functions "$work"/run.* >tools/hot-functions.txt
echo "tools/hot-functions.txt: $(wc -l <tools/hot-functions.txt) functions"
