#!/usr/bin/env bash
# Builds the editor (no tests: it needs only a compiler, CMake and the
# ncurses and CUPS headers), writes the demo game directory when it is
# missing, and starts the editor inside it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh

cmake -S . -B build-demo -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build build-demo -j "$(nproc)" --target grimholt-editor write-demo-games

[[ -d demo ]] || build-demo/write-demo-games demo
cd demo
exec ../build-demo/grimholt-editor
