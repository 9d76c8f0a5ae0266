#!/usr/bin/env bash
# Sets up what is missing, then builds and runs every test twice: optimised, and under
# AddressSanitizer and UndefinedBehaviorSanitizer (where the cases labelled "large", the
# long comparisons against the literal procedures, run in the optimised build only).
# Warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
run_suite() {
    local dir=$1 ctest_args=$2; shift 2
    cmake -S . -B "$dir" -G Ninja -DVELTRON_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" $ctest_args
}
run_suite build "" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-sanitize "-LE large" -DCMAKE_BUILD_TYPE=Debug -DVELTRON_SANITIZE=ON \
    -DVELTRON_BENCHMARKS=OFF
