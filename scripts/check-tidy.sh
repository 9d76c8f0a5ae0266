#!/usr/bin/env bash
# Runs clang-tidy 16 by the project's .clang-tidy over every source of src/, in parallel, on
# the compile database of a build folder (default: build/); fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -f "$build/compile_commands.json" ] || { echo "no $build/compile_commands.json" >&2; exit 1; }
if command -v run-clang-tidy-16 >/dev/null; then
    run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p "$build" -quiet -j "$(nproc)" \
        "$PWD/src/" >"$build/clang-tidy.log" 2>&1 || { cat "$build/clang-tidy.log"; exit 1; }
else
    git ls-files 'src/*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy-16 -p "$build" --quiet
fi
echo "clang-tidy: src/ clean"
