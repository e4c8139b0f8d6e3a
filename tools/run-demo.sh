#!/usr/bin/env bash
# Builds the editor (no tests: it needs only a compiler, CMake and the
# ncurses and CUPS headers), writes the demo game directory when it is
# missing, and starts the editor inside it, in a UTF-8 locale when none is
# set.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh

cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-demo -j "$(nproc)" --target grimholt-editor write-demo-games

[[ -d demo ]] || build-demo/write-demo-games demo
cd demo
# With no locale set (a minimal Debian) the C locale would show the game's
# letters as '?': C.UTF-8 comes with every Debian.
if [[ -z ${LC_ALL:-}${LC_CTYPE:-}${LANG:-} ]]; then
  export LANG=C.UTF-8
fi
exec ../build-demo/grimholt-editor
