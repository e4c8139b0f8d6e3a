# Sourced by the scripts that run the editor under callgrind: finds the
# build's editor and demo writer, checks for valgrind, and writes the demo
# games and the 100-game, full-catalogue games into a temporary $work that
# goes when the script ends.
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
