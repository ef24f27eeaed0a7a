#!/usr/bin/env bash
# The interactive start: lays out ./run as run-sample.sh does and starts the
# program on the sample position without "-refresh", so that the main dialog
# opens in the window. Another position: run-dialog.sh BUILD FOLDER ID, with
# FOLDER holding ID_01.INP (and, if there is one, the header file).
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$build" in /*) ;; *) build="$root/$build" ;; esac
program="$build/kald_127"
[ -x "$program" ] || { echo "run-dialog: $program is missing; build first" >&2; exit 1; }

run="$root/run"
rm -rf "$run"
mkdir -p "$run/EXEC/6W-EC203" "$run/DATA/NAD" "$run/DRAM" "$run/TEMP" "$run/PRIVAT" "$run/POS"
cp "$program" "$run/EXEC/6W-EC203/kald_127"
# The window backend, which the program loads from its own folder.
cp "$build/kvo_window.so" "$run/EXEC/6W-EC203/kvo_window.so"
# The annex editor that the annex selection sheet starts from EXEC.
[ -x "$build/Tirolex" ] && cp "$build/Tirolex" "$run/EXEC/Tirolex"
printf '6W-EC2?? Konsolen EC 2  Version 1.00a\n' > "$run/EXEC/6W-EC203/VERSION"
# The installation's data: the annex files and every picture the sheets show.
cp -R "$root"/data/. "$run/DATA/"
id=KONS0001
if [ $# -ge 3 ]; then
    id=$3
    cp "$2/${id}"_01.INP "$run/POS/"
    header="$2/${id:0:4}_01.TXT"
    [ -e "$header" ] && cp "$header" "$run/POS/"
else
    cp "$root/examples/KONS0001_01.INP" "$root/examples/KONS_01.TXT" "$run/POS/"
fi

cd "$run/POS"
set +e
EXEC="$run/EXEC" DATA="$run/DATA" DRAM="$run/DRAM" TEMP="$run/TEMP" \
    KVO_PRIVATE_DATAPATH="$run/PRIVAT" KVO_APPLICATION_NUMBER=127 \
    "$run/EXEC/6W-EC203/kald_127" "$id" 0 1 1
status=$?
set -e
case "$status" in
    1) echo "run-dialog: saved; input $run/POS/${id}_01.INP, print list $run/POS/${id}_01.OLI" ;;
    0) echo "run-dialog: ended without saving" ;;
    *) echo "run-dialog: the program ended with status $status" >&2; exit 1 ;;
esac
