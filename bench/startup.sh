#!/usr/bin/env bash
# What the editor costs to start and to answer a key: the instructions the
# whole process executes from exec to exit (callgrind), the bytes it writes
# to the terminal, and its peak memory, in an 80 x 25 pseudo-terminal with
# TERM=xterm-256color and a UTF-8 locale (the C locale for the rows that say
# so, where lines come from the alternate character set). The counts repeat to the instruction on one machine,
# so two builds can be compared in one sitting; wall-clock times on shared
# machines cannot.
#
#   bench/startup.sh [BUILD_DIR]     (default: build; a Release or
#                                     RelWithDebInfo build, valgrind installed)
#
# A key's cost is the difference between two runs that differ only in
# `repeat` more presses of it, divided by `repeat`.
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/callgrind-setup.sh "$@"

repeat=10
locale=C.UTF-8
down=$'\e[B'
tab=$'\t'

# Runs the editor in DIR with KEYS typed (all at once; the pty is raw from
# the start so that Enter stays a carriage return before the editor takes the
# terminal over). Prints "INSTRUCTIONS BYTES".
measure() {
  local dir=$1 keys=$2 log=$work/run
  rm -f "$log".*
  (cd "$dir" && printf '%s' "$keys" | TERM=xterm-256color LC_ALL=$locale timeout 120 script -q -e -B /dev/null -T "$log.timing" \
    -m advanced -c "stty rows 25 cols 80 raw -echo; valgrind --tool=callgrind --demangle=no --log-file=/dev/null \
    --callgrind-out-file=$log.cg $editor" >/dev/null 2>&1) || { echo "the run in $dir with keys $(printf '%q' "$keys") failed" >&2; exit 1; }
  editor_functions "$log.cg" >>"$work/functions-run"
  local instructions bytes
  instructions=$(sed -n 's/^totals: *//p' "$log.cg")
  bytes=$(awk '$1 == "O" { n += $3 } END { print n + 0 }' "$log.timing")
  echo "$instructions $bytes"
}

# Peak resident memory in KiB of a run with KEYS typed: the median of 21
# runs. Most of it is pages of code that the kernel maps 64 KiB at a time
# around each fault, so it moves by up to 200 KiB from run to run with where
# address randomisation puts each shared library (the program itself is
# loaded at a 64 KiB boundary, so its share stays the same); and the peak
# that the kernel reports at exit reads up to 200 KiB below the VmHWM that
# /proc showed a moment before, by another amount each run. A median of
# nine still moved by 60 KiB from one benchmark to the next.
peak_memory() {
  local dir=$1 keys=$2 i
  for ((i = 0; i < 21; i++)); do
    (cd "$dir" && printf '%s' "$keys" | TERM=xterm-256color LC_ALL=$locale timeout 60 script -q -e -B /dev/null \
      -c "stty rows 25 cols 80 raw -echo; /usr/bin/time -o $work/rss -f %M $editor" >/dev/null 2>&1)
    cat "$work/rss"
  done | sort -n | sed -n 11p
}

repeated() { local out="" i; for ((i = 0; i < repeat; i++)); do out+=$1; done; printf '%s' "$out"; }

row() { printf '%-48s %12s %10s\n' "$@"; }

# One key: BEFORE the presses, KEY pressed, AFTER them to the end.
key_cost() {
  local label=$1 dir=$2 before=$3 key=$4 after=$5
  read -r i0 b0 < <(measure "$dir" "$before$after")
  read -r i1 b1 < <(measure "$dir" "$before$(repeated "$key")$after")
  row "$label" "$(((i1 - i0) / repeat))" "$(((b1 - b0) / repeat))"
}

# From the main menu: load the first game, open the character form.
open_form='l'$'\r\r''ece'
leave_form=$'\e''ym'$'\e''q'
# F10 y saves the character, e opens the form again. The first save of the
# run, which makes the backup, comes before the presses that count.
save=$'\e[21~''ye'

row "case" "instructions" "bytes"
read -r i b < <(measure "$work/demo" q)
row "start -> Quit, demo game" "$i" "$b"
read -r i b < <(measure "$work/full" q)
row "start -> Quit, 100 games + full catalogue" "$i" "$b"
key_cost "one Tab in the character form" "$work/demo" "$open_form" "$tab" "$leave_form"
key_cost "one character save (check, journal, flush), Edit again" "$work/demo" "$open_form$save" "$save" "$leave_form"
key_cost "one Down in the main menu" "$work/demo" "" "$down" q
# Nine Downs reach the last row the list shows; every Down after scrolls.
key_cost "one Down in the load list, scrolling" "$work/full" "l$(repeat=9 repeated "$down")" "$down" $'\e\e''q'
locale=C key_cost "one Tab in the character form, C locale" "$work/demo" "$open_form" "$tab" "$leave_form"
locale=C key_cost "one Down in the load list, scrolling, C locale" "$work/full" "l$(repeat=9 repeated "$down")" "$down" $'\e\e''q'
row "peak resident memory, character editor open (KiB)" "$(peak_memory "$work/demo" "$open_form$leave_form")" ""

# A function that runs but is not in the list is placed among the cold code,
# where it costs another 64 KiB block of memory.
unlisted=$(LC_ALL=C sort -u "$work/functions-run" | LC_ALL=C comm -23 - tools/hot-functions.txt | wc -l)
if ((unlisted > 0)); then
  echo "note: $unlisted functions that ran are not in tools/hot-functions.txt; the memory figure is higher" \
    "than it need be until tools/hot-functions.sh is run and the program built again"
fi
