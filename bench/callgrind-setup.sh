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

# The editor's functions that ran in the callgrind profiles given (made
# with --demangle=no), a mangled name a line, sorted and once each.
# Callgrind names an object or a function once in full, "ob=(7) NAME", and
# by its number alone after that, in each profile's numbers.
editor_functions() {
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
  ' "$@" | LC_ALL=C sort -u
}
