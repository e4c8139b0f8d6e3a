#!/usr/bin/env bash
# Writes tools/hot-functions.txt: the program's functions that a usual
# session runs (start, the load list, the character editor, Quit), as
# callgrind sees them. The link puts them first in the text, side by side,
# so that a run maps a few pages of code instead of nearly all of them;
# functions missing from the list still link, only further out. Run it
# again after larger changes, from the project's root, on a Release or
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

profile "$work/demo" 'l'$'\r\r''ece'$'\t\t'"$down"$'\e''ym'$'\e''q'
profile "$work/full" "l$down$down$down$down$down$down$down$down$down$down$down"$'\e\e''q'

# Callgrind names an object or a function once in full, "ob=(7) NAME", and
# by its number alone after that, in each run's numbers.
awk -v editor="$editor" '
  FNR == 1 { split("", objects); split("", functions) }
  function define(table, text,    id, name) {
    id = text; sub(/\).*/, "", id); sub(/^\(/, "", id)
    name = text; if (sub(/^\([0-9]+\) /, "", name)) table[id] = name
    return table[id]
  }
  /^ob=/ { ob = define(objects, substr($0, 4)) }
  /^cob=/ { define(objects, substr($0, 5)) }
  /^cfn=/ { define(functions, substr($0, 5)) }
  # Unnamed code (the PLT) and "(below main)" are not functions to place.
  /^fn=/ { name = define(functions, substr($0, 4)); if (ob == editor && name ~ /^[A-Za-z_]/) print name }
' "$work"/run.* | LC_ALL=C sort -u >tools/hot-functions.txt
echo "tools/hot-functions.txt: $(wc -l <tools/hot-functions.txt) functions"
