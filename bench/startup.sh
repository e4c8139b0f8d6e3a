#!/usr/bin/env bash
# What the editor costs to start and to answer a key: the instructions the
# whole process executes from exec to exit (callgrind), the bytes it writes
# to the terminal, and its peak memory, in an 80 x 25 pseudo-terminal with
# TERM=xterm-256color and a UTF-8 locale (the C locale for the rows that say
# so, where lines come from the alternate character set), COLORTERM empty
# (COLORTERM=truecolor for the rows that say direct colour), beside the same
# figures of the least a curses program does (bench/bare_ncurses.c: locale,
# initscr, one string, one key, endwin), built and measured in the same run.
# The counts repeat to the instruction on one machine, so two builds can be
# compared in one sitting; wall-clock times on shared machines cannot.
#
#   bench/startup.sh [BUILD_DIR]     (default: build; a Release or
#                                     RelWithDebInfo build, valgrind installed)
#
# A key's cost is the difference between two runs that differ only in
# `repeat` more presses of it, divided by `repeat`. The last column is the
# most the figure may be; a figure above it is marked "over" and the script
# exits with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."

build=$(realpath "${1:-build}")
editor=$build/grimholt-editor
writer=$build/write-demo-games
for tool in "$editor" "$writer"; do
  [[ -x $tool ]] || { echo "missing $tool: build the project first" >&2; exit 2; }
done
command -v valgrind >/dev/null || { echo "valgrind is needed: apt-get install valgrind" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$writer" "$work/demo"
"$writer" --full "$work/full"
"$writer" --history "$work/history"
"$writer" --games 1 "$work/games-1"
"$writer" --games 1000 "$work/games-1000"
"$writer" --games 10000 "$work/games-10000"
"$writer" --large "$work/large"
bare=$work/bare
# shellcheck disable=SC2046 # pkg-config prints flags to split
cc -O2 -o "$bare" bench/bare_ncurses.c $(pkg-config --cflags --libs ncursesw)

repeat=10
locale=C.UTF-8
colorterm=
down=$'\e[B'
f9=$'\e[20~'
tab=$'\t'

# Runs PROGRAM in DIR with KEYS typed (all at once; the pty is raw from the
# start so that Enter stays a carriage return before the program takes the
# terminal over). Prints "INSTRUCTIONS BYTES".
measure() {
  local program=$1 dir=$2 keys=$3 log=$work/run
  rm -f "$log".*
  (cd "$dir" && printf '%s' "$keys" | TERM=xterm-256color COLORTERM=$colorterm LC_ALL=$locale timeout 120 script -q -e -B /dev/null -T "$log.timing" \
    -m advanced -c "stty rows 25 cols 80 raw -echo; valgrind --tool=callgrind --log-file=/dev/null \
    --callgrind-out-file=$log.cg $program" >/dev/null 2>&1) || { echo "the run in $dir with keys $(printf '%q' "$keys") failed" >&2; exit 1; }
  local instructions bytes
  instructions=$(sed -n 's/^totals: *//p' "$log.cg")
  bytes=$(awk '$1 == "O" { n += $3 } END { print n + 0 }' "$log.timing")
  echo "$instructions $bytes"
}

# Peak resident memory in KiB of PROGRAM run with KEYS typed: the median of
# 21 runs. Most of it is pages of code and data that the kernel maps around
# each fault, so it moves by up to 200 KiB from run to run with where
# address randomisation puts each shared library; and the peak that the
# kernel reports at exit reads up to 200 KiB below the VmHWM that /proc
# showed a moment before, by another amount each run. The runs of the two
# programs take turns, so that both see the same machine.
peak_memory() {
  local dir=$1 keys=$2 i
  for ((i = 0; i < 21; i++)); do
    for program in "$editor" "$bare"; do
      (cd "$dir" && printf '%s' "$keys" | TERM=xterm-256color COLORTERM= LC_ALL=$locale timeout 60 script -q -e -B /dev/null \
        -c "stty rows 25 cols 80 raw -echo; /usr/bin/time -o $work/rss -f %M $program" >/dev/null 2>&1)
      echo "$(basename "$program") $(cat "$work/rss")"
    done
  done >"$work/peaks"
  for program in "$editor" "$bare"; do
    awk -v name="$(basename "$program")" '$1 == name { print $2 }' "$work/peaks" | sort -n | sed -n 11p
  done
}

repeated() { local out="" i; for ((i = 0; i < repeat; i++)); do out+=$1; done; printf '%s' "$out"; }

# The columns, without the blanks that would end a line.
line() {
  local text
  text=$(printf '%-48s %12s %8s %10s %s' "$@")
  printf '%s\n' "${text%"${text##*[! ]}"}"
}

over=0
# LABEL FIGURE BYTES LIMIT: one line of the table.
row() {
  local verdict=""
  if [[ $4 =~ ^[0-9]+$ ]]; then
    if (($2 > $4)); then verdict=over; over=1; else verdict=ok; fi
  fi
  line "$1" "$2" "$3" "$4" "$verdict"
}

# One key: BEFORE the presses, KEY pressed, AFTER them to the end.
key_cost() {
  local label=$1 dir=$2 before=$3 key=$4 after=$5 limit=$6
  read -r i0 b0 < <(measure "$editor" "$dir" "$before$after")
  read -r i1 b1 < <(measure "$editor" "$dir" "$before$(repeated "$key")$after")
  row "$label" "$(((i1 - i0) / repeat))" "$(((b1 - b0) / repeat))" "$limit"
}

# From the main menu: load the first game, open the character form.
open_form='l'$'\r\r''ece'
leave_form=$'\e''ym'$'\e''q'
# F10 y saves the character, e opens the form again. The first save of the
# run, which makes the backup, comes before the presses that count.
save=$'\e[21~''ye'

line "case" "instructions" "bytes" "at most" ""
read -r bare_instructions b < <(measure "$bare" "$work/demo" q)
row "start -> key, the bare ncursesw program" "$bare_instructions" "$b" ""
read -r i b < <(measure "$editor" "$work/demo" q)
row "start -> Quit, demo game" "$i" "$b" "$bare_instructions"
read -r i b < <(measure "$editor" "$work/full" q)
row "start -> Quit, 100 games + full catalogue" "$i" "$b" 2000000
# A folder of thousands costs its names, not their order: only the hundred
# the list shows are sorted and opened.
read -r i b < <(measure "$editor" "$work/games-1000" q)
row "start -> Quit, 1,000 games" "$i" "$b" "$((bare_instructions * 3 / 2))"
read -r i b < <(measure "$editor" "$work/games-10000" q)
row "start -> Quit, 10,000 games" "$i" "$b" "$((bare_instructions * 5 / 2))"
key_cost "one Tab in the character form" "$work/demo" "$open_form" "$tab" "$leave_form" 15000
key_cost "one character save (check, journal, flush), Edit again" "$work/demo" "$open_form$save" "$save" "$leave_form" ""
key_cost "one Down in the main menu" "$work/demo" "" "$down" q 15000
# Nine Downs reach the last row the list shows; every Down after scrolls.
key_cost "one Down in the load list, scrolling" "$work/full" "l$(repeat=9 repeated "$down")" "$down" $'\e\e''q' 30000
# GHSAVE03.SAV, the third in the load list, has the ten backups kept.
key_cost "F9 and Escape: History of a game with ten backups" "$work/history" "l$down$down"$'\r\r' "$f9"$'\e' q 2000000
locale=C key_cost "one Tab in the character form, C locale" "$work/demo" "$open_form" "$tab" "$leave_form" 15000
locale=C key_cost "one Down in the load list, scrolling, C locale" "$work/full" "l$(repeat=9 repeated "$down")" "$down" $'\e\e''q' 30000
colorterm=truecolor key_cost "one Tab in the character form, direct colour" "$work/demo" "$open_form" "$tab" "$leave_form" 15000
colorterm=truecolor key_cost "one Down in the main menu, direct colour" "$work/demo" "" "$down" q 15000
colorterm=truecolor key_cost "one Down in the load list, scrolling, direct colour" "$work/full" "l$(repeat=9 repeated "$down")" "$down" $'\e\e''q' 30000
# A command that names one game costs that game, however many lie beside it.
read -r list_alone b < <(measure "$editor --list GHSAVE00.SAV" "$work/games-1" "")
row "--list of one game, folder of one" "$list_alone" "$b" ""
read -r i b < <(measure "$editor --list GHSAVE00.SAV" "$work/games-10000" "")
row "--list of one game, 10,000 games" "$i" "$b" "$((list_alone * 6 / 5))"
rm -f "$work/export.json"
read -r export_alone b < <(measure "$editor --export GHSAVE00.SAV -o $work/export.json" "$work/games-1" "")
row "--export -o FILE, folder of one" "$export_alone" "$b" ""
rm -f "$work/export.json"
read -r i b < <(measure "$editor --export GHSAVE00.SAV -o $work/export.json" "$work/games-1000" "")
row "--export -o FILE, 1,000 games" "$i" "$b" "$((export_alone * 6 / 5))"
# Its own export again: every record read and held against the file.
(cd "$work/large" && "$editor" --export GHSAVE01.SAV -o "$work/large.json")
read -r i b < <(measure "$editor --import GHSAVE01.SAV $work/large.json" "$work/large" "")
row "--import of a 255-character save" "$i" "$b" 1000000000
{ read -r editor_peak; read -r bare_peak; } < <(peak_memory "$work/demo" "$open_form$leave_form")
line "peak resident memory (KiB)" "" "" "" ""
row "  the bare ncursesw program" "$bare_peak" "" ""
row "  the editor, character editor open" "$editor_peak" "" "$((bare_peak * 6 / 5))"
exit "$over"
