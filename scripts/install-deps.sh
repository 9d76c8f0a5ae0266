#!/usr/bin/env bash
# Installs the Debian packages that are missing, once. "program" takes what building the
# program needs; "all" (the default) adds what the tests, the benchmarks, the format check,
# the package check, the second compiler with its fuzzer and sanitizer runtimes, and
# clang-tidy need, and ccache, which the builds use when it is there.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libncurses-dev libcups2-dev)
if [ "${1:-all}" = all ]; then
    packages+=(libgtest-dev libbenchmark-dev tmux cups-daemon cups-client cups-filters poppler-utils
               dpkg-dev lintian
               clang-format-14
               clang-16 libclang-rt-16-dev clang-tidy-16
               ccache)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
