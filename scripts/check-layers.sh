#!/usr/bin/env bash
# Fails on an include against the layers, on curses outside the terminal screen, on the
# CUPS client outside the CUPS printer, and on test doubles in the program. Lowest layer first; each may include itself and the ones
# it names.
set -uo pipefail
cd "$(dirname "$0")/../src"
declare -A allowed=(
    [platform/os]="platform/os"
    [platform/ui]="platform/ui platform/os"
    [engine]="engine platform/os"
    [program]="program engine platform/ui platform/os"
    [input]="input program engine platform/ui platform/os"
    [results]="results program engine platform/ui platform/os"
    [shell]="shell input results program engine platform/ui platform/os"
)
status=0
complain() { echo "$1: $2"; status=1; }
while IFS= read -r file; do
    layer=""
    for candidate in "${!allowed[@]}"; do
        [[ $file == "$candidate"/* ]] && layer=$candidate
    done
    [ -z "$layer" ] && { complain "$file" "outside every layer"; continue; }
    while IFS= read -r included; do
        ok=0
        for dir in ${allowed[$layer]}; do [[ $included == "$dir"/* ]] && ok=1; done
        [ $ok -eq 1 ] || complain "$file" "includes \"$included\" from a higher or unrelated layer"
        if [[ $included == platform/*/testing/* && $file != platform/*/testing/* ]]; then
            complain "$file" "includes the test double \"$included\""
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<n?cursesw?(/[a-z]+)?\.h>' "$file" &&
        [ "$file" != platform/ui/terminal/terminal_screen.cpp ]; then
        complain "$file" "includes curses outside the terminal screen"
    fi
    if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<cups/' "$file" &&
        [ "$file" != platform/os/cups_printer.cpp ]; then
        complain "$file" "includes the CUPS client outside the CUPS printer"
    fi
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort)
exit $status
