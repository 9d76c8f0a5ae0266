#!/usr/bin/env bash
# Sets up what is missing, checks the format, then builds and runs every test twice:
# optimised with gcc; and with clang under AddressSanitizer and UndefinedBehaviorSanitizer,
# where the fuzz targets are built too and each runs for a few seconds under libFuzzer.
# The cases labelled "large", the long comparisons against the literal procedures, run in
# the first build only. Warnings are errors in both. After the first build's tests, its
# Debian package is built, unpacked into a scratch root and tried as installed, lintian
# among those tests; then clang-tidy checks src/ on that build's compile database. Where
# ccache is installed it keeps the compilations, shared between clones of the project.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/check-format.sh
jobs=$(nproc)
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true
run_suite() {
    local dir=$1 ctest_args=$2; shift 2
    cmake -S . -B "$dir" -G Ninja -DVELTRON_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" $ctest_args
}
run_suite build "" -DCMAKE_BUILD_TYPE=RelWithDebInfo
rm -rf build/veltron_*.deb build/package-root
(cd build && cpack -G DEB >/dev/null)
package=$(echo build/veltron_*.deb)
dpkg-deb -x "$package" build/package-root
VELTRON_PACKAGE="$PWD/$package" VELTRON_PACKAGE_ROOT="$PWD/build/package-root" \
    ctest --test-dir build --output-on-failure -R '^InstalledPackage\.' --no-tests=error
scripts/check-tidy.sh build
# One clang build for the sanitizers and the fuzz targets: -O1 keeps the sanitized tests
# quick and the fuzzer's runs deep enough, without NDEBUG.
run_suite build-clang "-LE large" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_COMPILER=clang++-16 \
    -DVELTRON_SANITIZE=ON -DVELTRON_FUZZ=ON -DVELTRON_BENCHMARKS=OFF
