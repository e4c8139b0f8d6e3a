#!/usr/bin/env bash
# Builds the editor, writes the demo game directory when it is missing, and
# starts the editor inside it.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target grimholt-editor write-demo-games

[[ -d demo ]] || build/write-demo-games demo
cd demo
exec ../build/grimholt-editor
