#!/usr/bin/env bash
# The end-to-end refresh run under valgrind's memcheck: the sample position,
# and inputs that the refresh run must refuse (a cut file, a newer version),
# each run as the host starts the program. Fails on any memcheck error or
# definite leak, or when a run ends with another status than it should.
# Needs the normal (not the sanitizer) build; skipped without valgrind.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
case "$build" in /*) ;; *) build="$root/$build" ;; esac
program="$build/kald_127"
if ! command -v valgrind >/dev/null; then
    echo "valgrind-refresh: valgrind is not installed, skipped"
    exit 0
fi
[ -x "$program" ] || { echo "valgrind-refresh: $program is missing; build first" >&2; exit 1; }

tree=$(mktemp -d "${TMPDIR:-/tmp}/kvo-valgrind-XXXXXX")
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/EXEC/6W-EC203" "$tree/DATA/NAD" "$tree/DRAM" "$tree/TEMP" "$tree/PRIVAT"
printf '6W-EC2?? Konsolen EC 2  Version 1.00a\n' > "$tree/EXEC/6W-EC203/VERSION"
cp "$root"/data/NAD/*.NAD "$tree/DATA/NAD/"
sample="$root/examples/KONS0001_01.INP"

# name, expected status, input file text (empty: the sample)
run_case() {
    local name=$1 expected=$2
    local pos="$tree/$name"
    mkdir -p "$pos"
    cp "$root/examples/KONS_01.TXT" "$pos/"
    cat > "$pos/KONS0001_01.INP"
    set +e
    (cd "$pos" && EXEC="$tree/EXEC" DATA="$tree/DATA" DRAM="$tree/DRAM" TEMP="$tree/TEMP" \
        KVO_PRIVATE_DATAPATH="$tree/PRIVAT" KVO_APPLICATION_NUMBER=127 \
        valgrind --tool=memcheck --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
        --log-file="$tree/$name.log" "$program" KONS0001 0 1 1 -refresh) 2>/dev/null
    local status=$?
    set -e
    if [ "$status" -eq 99 ]; then
        echo "valgrind-refresh: $name: memcheck found errors:" >&2
        grep -E '==[0-9]+== (Invalid|Conditional|Use of|Syscall|Mismatched|.*definitely lost|   at|   by)' \
            "$tree/$name.log" | head -30 >&2
        return 1
    fi
    if [ "$status" -ne "$expected" ]; then
        echo "valgrind-refresh: $name ended with status $status, not $expected" >&2
        return 1
    fi
    echo "valgrind-refresh: $name clean"
}

failed=0
run_case sample 1 < "$sample" || failed=1
# A refused input file: nothing refreshed, status 0.
head -c 300 "$sample" | run_case cut_file 0 || failed=1
sed '1s/.*/ 5/' "$sample" | run_case newer_version 0 || failed=1
exit $failed
