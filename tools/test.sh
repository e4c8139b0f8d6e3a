#!/usr/bin/env bash
# Builds everything twice (plain, and under AddressSanitizer with
# UndefinedBehaviorSanitizer) and runs every test; the end-to-end tests in
# tmux run against the plain build, under tmux-256color, screen and vt100.
# Then every fuzz target runs briefly, so that an input that crashes a reader
# again shows up here.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh

jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
# The end-to-end tests again under an eight-colour terminal and a monochrome
# one without an alternate screen.
for term in screen vt100; do
  GRIMHOLT_E2E_TERM=$term ctest --test-dir build --output-on-failure -j "$jobs" --label-regex e2e
done

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRIMHOLT_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs" --label-exclude e2e

tools/fuzz.sh 15
