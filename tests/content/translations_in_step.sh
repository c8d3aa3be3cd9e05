#!/usr/bin/env bash
# The translations are in step with the program's texts: lupdate, run on
# copies of the .ts files over the program's sources, finds no text that a
# translation lacks (unfinished) and none it keeps that the program no
# longer has (vanished or obsolete).
#   translations_in_step.sh LUPDATE SOURCE_DIR TS_FILE...
set -euo pipefail
lupdate=$1
source=$2
shift 2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kemaris-ts.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
copies=()
for ts in "$@"; do
    cp "$ts" "$scratch/"
    copies+=("$scratch/$(basename "$ts")")
done
(cd "$source" && "$lupdate" -silent -I . -locations none \
    content engine desktop forms report input exitscreen lifecycle app -ts "${copies[@]}") >"$scratch/lupdate.log" 2>&1 ||
    { cat "$scratch/lupdate.log" >&2; exit 1; }
faults=0
for copy in "${copies[@]}"; do
    # Each unfinished, vanished or obsolete entry, with the text it is for.
    found=$(awk '/<source>/ { source = $0 } /type="(unfinished|vanished|obsolete)"/ { print "  " source }' "$copy")
    if [ -n "$found" ]; then
        echo "$(basename "$copy"): not in step with the program's texts (update: cmake --build build --target update_translations, then translate):"
        echo "$found"
        faults=1
    fi
done
exit $faults
