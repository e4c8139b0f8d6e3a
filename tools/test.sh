#!/usr/bin/env bash
# Builds everything twice (plain, and under AddressSanitizer with
# UndefinedBehaviorSanitizer) and runs every test; the end-to-end tests in
# tmux run against the plain build, under tmux-256color, screen and vt100,
# and the Debian package is made from it. Then every fuzz target runs
# briefly, so that an input that crashes a reader again shows up here.
# A failing test does not stop the runs after it; the last line gives the
# count of every run, "N passed, N failed", and the status is 1 if any failed.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh --tests

jobs=$(nproc)
passed=0
failed=0
runs=()
log=$(mktemp)
summed_up=false
# A step that stops the script (a build that fails) counts as one failure,
# so that the last line is the count whatever happens.
finish() {
  local status=$?
  rm -f "$log"
  if ! $summed_up; then
    echo "tools/test.sh stopped early (status $status); runs so far: ${runs[*]:-none}"
    echo "$passed passed, $((failed + 1)) failed"
  fi
}
trap finish EXIT

# LABEL COMMAND...: runs ctest, its output shown, and counts its tests.
count_tests() {
  local label=$1 summary total failures
  shift
  "$@" | tee "$log" || true
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  if [[ $summary =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    failures=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
  else
    echo "$label: ctest gave no summary; counted as one failure" >&2
    failures=1
    total=1
  fi
  passed=$((passed + total - failures))
  failed=$((failed + failures))
  runs+=("$label $((total - failures))/$total")
}

# The plain build is built as it is installed and packaged (Release: most
# of the program for size, what runs all the time -O2, with link-time
# optimisation, under which GCC warns of more than without; those warnings
# come at the link, hence -Werror there too).
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-Werror
cmake --build build -j "$jobs"
count_tests plain ctest --test-dir build --output-on-failure -j "$jobs"
# The end-to-end tests again under an eight-colour terminal and a monochrome
# one without an alternate screen.
for term in screen vt100; do
  count_tests "e2e-$term" env GRIMHOLT_E2E_TERM=$term ctest --test-dir build --output-on-failure -j "$jobs" --label-regex e2e
done

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGRIMHOLT_SANITIZE=ON -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-asan -j "$jobs"
# The package of a sanitized build would say nothing about the real one.
count_tests sanitizers ctest --test-dir build-asan --output-on-failure -j "$jobs" --label-exclude 'e2e|package'

# Each fuzz target that finds nothing counts as passed.
tools/fuzz.sh 15 | tee "$log" || true
fuzz_passed=$(grep -c '^fuzz_.*nothing found$' "$log" || true)
fuzz_failed=$(grep -c '^fuzz_.* FAILED' "$log" || true)
((fuzz_passed + fuzz_failed > 0)) || fuzz_failed=1
passed=$((passed + fuzz_passed))
failed=$((failed + fuzz_failed))
runs+=("fuzz $fuzz_passed/$((fuzz_passed + fuzz_failed))")

summed_up=true
echo "tests run (passed/run): ${runs[*]}"
echo "$passed passed, $failed failed"
((failed == 0))
