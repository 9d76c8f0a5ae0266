#!/usr/bin/env bash
# Sets up what is missing, builds the program and starts it from its build folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target veltron
exec build/veltron
