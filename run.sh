#!/usr/bin/env bash
# Sets up what is missing, builds the program alone and starts it from its build folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh program
cmake -S . -B build-program -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTRON_TESTS=OFF -DVELTRON_BENCHMARKS=OFF >/dev/null
cmake --build build-program --target veltron
exec build-program/veltron
