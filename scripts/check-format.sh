#!/usr/bin/env bash
# Lists the C++ files that clang-format, by the tree's .clang-format, would change, and
# fails when there is one. clang-format 14 by name: another version formats differently.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format-14 >/dev/null || { echo "clang-format-14 is missing"; exit 1; }
off=$(find src tests bench fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z |
    xargs -0 -P "$(nproc)" -n 16 sh -c \
        'for f; do clang-format-14 --style=file "$f" | cmp -s - "$f" || echo "$f"; done' _)
[ -z "$off" ] && exit 0
echo "Not formatted by .clang-format (clang-format-14 -i FILE):"
echo "$off"
exit 1
