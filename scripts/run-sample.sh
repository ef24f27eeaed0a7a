#!/usr/bin/env bash
# The main job: the sample position refreshed as the host would start it.
# Lays out the folders the host provides in ./run (EXEC with the program
# directory and its VERSION file, DATA with the shipped annex files, DRAM,
# TEMP and the private data path of the current object), copies the sample
# position into a position folder and runs "kald_127 KONS0001 0 1 1 -refresh".
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$build" in /*) ;; *) build="$root/$build" ;; esac
program="$build/kald_127"
[ -x "$program" ] || { echo "run-sample: $program is missing; build first" >&2; exit 1; }

run="$root/run"
rm -rf "$run"
mkdir -p "$run/EXEC/6W-EC203" "$run/DATA/NAD" "$run/DRAM" "$run/TEMP" "$run/PRIVAT" "$run/POS"
cp "$program" "$run/EXEC/6W-EC203/kald_127"
printf '6W-EC2?? Konsolen EC 2  Version 1.00a\n' > "$run/EXEC/6W-EC203/VERSION"
# The installation's data: the annex files and every picture the sheets show.
cp -R "$root"/data/. "$run/DATA/"
cp "$root/examples/KONS0001_01.INP" "$root/examples/KONS_01.TXT" "$run/POS/"

cd "$run/POS"
set +e
EXEC="$run/EXEC" DATA="$run/DATA" DRAM="$run/DRAM" TEMP="$run/TEMP" \
    KVO_PRIVATE_DATAPATH="$run/PRIVAT" KVO_APPLICATION_NUMBER=127 \
    "$run/EXEC/6W-EC203/kald_127" KONS0001 0 1 1 -refresh
status=$?
set -e
# A refresh run that wrote its print list ends with 1.
if [ "$status" -ne 1 ] || [ ! -s "$run/POS/KONS0001_01.OLI" ]; then
    echo "run-sample: the refresh run failed (status $status)" >&2
    exit 1
fi
echo "print list: $run/POS/KONS0001_01.OLI"
for plot in "$run"/POS/*.SPF; do
    [ -e "$plot" ] && echo "plot file: $plot"
done
# The page a person reads, as the host's viewer would show it.
page=$("$build/oliview" "$run/POS/KONS0001_01.OLI")
echo "report page: $page"
