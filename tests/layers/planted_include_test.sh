#!/usr/bin/env bash
# The layer check on a copy of src/ with one include planted against the rules at a time: a
# ground room including a room above it, and a layer including a higher layer. Each must fail
# and name the file; the copy as it is must pass.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -r "$root/src" "$scratch/src"
"$root/scripts/check-layers.sh" "$scratch/src" >/dev/null || { echo "the copy fails"; exit 1; }
status=0
plant() {
    local file=$1 include=$2
    cp "$scratch/src/$file" "$scratch/kept"
    echo "#include \"$include\"" >>"$scratch/src/$file"
    if output=$("$root/scripts/check-layers.sh" "$scratch/src"); then
        echo "not refused: $include in $file"; status=1
    elif [[ $output != *"$file: includes \"$include\" from a higher"* ]]; then
        echo "refused without naming it: $output"; status=1
    fi
    cp "$scratch/kept" "$scratch/src/$file"
}
plant engine/call/arena.h engine/run/run_engine.h
plant engine/system/full_system.h engine/reduction/reductions.h
plant program/state/program_state.h program/viewers/report_window.h
plant program/commands/command_frame.h program/dialogs/progress_window.h
plant engine/output/reduced_system.h program/state/program_state.h
exit $status
