#!/usr/bin/env bash
# Fails on an include against the layers or against the rooms inside the engine and the
# program layer, on curses outside the terminal screen, on the CUPS client outside the CUPS
# printer, and on test doubles in the program. Lowest first; each layer or room may include
# itself and the ones it names. The source folder is src/ unless given.
set -uo pipefail
cd "${1:-$(dirname "$0")/../src}"
declare -A allowed=(
    [platform/os]="platform/os"
    [platform/ui]="platform/ui platform/os"
    [engine]="engine platform/os"
    [program]="program engine platform/ui platform/os"
    [input]="input program engine platform/ui platform/os"
    [results]="results program engine platform/ui platform/os"
    [shell]="shell input results program engine platform/ui platform/os"
)
# The rooms: engine/call is the ground of every engine call, engine/run the modes above the
# reductions and outputs; program/state and program/commands are what dialogs and viewers
# stand on, program/run the one engine run above them.
declare -A rooms=(
    [engine/call]="engine/call"
    [engine/system]="engine/system engine/call"
    [engine/reduction]="engine/reduction engine/system engine/call"
    [engine/output]="engine/output engine/reduction engine/system engine/call"
    [engine/run]="engine"
    [program/state]="program/state"
    [program/commands]="program/commands program/state"
    [program/dialogs]="program/dialogs program/commands program/state"
    [program/viewers]="program/viewers program/commands program/state"
    [program/run]="program"
)
status=0
complain() { echo "$1: $2"; status=1; }
# The room of a file or an include, where its layer has rooms.
room_of() {
    local candidate
    for candidate in "${!rooms[@]}"; do
        [[ $1 == "$candidate"/* ]] && { echo "$candidate"; return; }
    done
}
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
        room=$(room_of "$file")
        if [ -n "$room" ] && [[ $included == "${room%%/*}"/* ]]; then
            ok=0
            for dir in ${rooms[$room]}; do [[ $included == "$dir"/* ]] && ok=1; done
            [ $ok -eq 1 ] || complain "$file" "includes \"$included\" from a higher room"
        fi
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
