#!/usr/bin/env bash
# tools/install-dependencies.sh as a user who is not root and has no sudo,
# with every package missing: it names them, says to run it as root, and
# ends with status 1 before it tries anything. `id` and `dpkg-query` are
# stand-ins on a PATH that holds no sudo.
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\necho 1000\n' >"$work/bin/id"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin/id" "$work/bin/dpkg-query"
for tool in bash grep; do ln -s "$(command -v $tool)" "$work/bin/$tool"; done

PATH=$work/bin bash "$script" >"$work/out" 2>"$work/err"
status=$?
failures=0
fail() {
  echo "$1"
  failures=$((failures + 1))
}
[[ $status -eq 1 ]] || fail "status $status, wanted 1"
[[ ! -s $work/out ]] || fail "standard output: $(cat "$work/out")"
grep -q 'missing: g++ cmake ninja-build pkg-config libncurses-dev libcups2-dev nlohmann-json3-dev$' "$work/err" ||
  fail "the missing packages are not named: $(cat "$work/err")"
grep -q 'run this script as root' "$work/err" || fail "no word of root: $(cat "$work/err")"
exit $((failures > 0))
