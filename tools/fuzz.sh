#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UBSan) and runs
# them all at once, each for SECONDS (default 60), from the seeds in
# tests/fuzz/corpus. What the runs learn stays in build-fuzz/corpus; an input
# that breaks a target is kept in build-fuzz/findings and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: tools/fuzz.sh [SECONDS]" >&2; exit 2; }
jobs=${FUZZ_BUILD_JOBS:-$(nproc)}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGRIMHOLT_FUZZ=ON -DGRIMHOLT_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-fuzz -j "$jobs" --target fuzz_targets

targets=(catalogue saved_game character_codec directory_scan cp437 safe_write save_import journal)
mkdir -p build-fuzz/findings build-fuzz/logs
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  # The first corpus directory takes the new inputs; the seeds stay as they are.
  build-fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$target-" \
    "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" >"build-fuzz/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "build-fuzz/logs/$target.log")
    echo "fuzz_$target: ${runs:-?} runs, nothing found"
  else
    failed=1
    echo "fuzz_$target FAILED (log: build-fuzz/logs/$target.log):"
    grep -E 'ERROR|property broken|Test unit written|SUMMARY' "build-fuzz/logs/$target.log" || tail -20 "build-fuzz/logs/$target.log"
  fi
done
exit "$failed"
