#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs each from its corpus for a bounded
# time. Fails on any crash, leak, hang, memory blow-up or sanitizer report;
# the input that caused it is left in the build folder (crash-*, leak-*,
# timeout-*, oom-*). For the monkey on the main dialog it also lists the
# files of src/dialog/ and src/kaldo_ec2/ that its run never entered.
#
#   scripts/run-fuzz.sh [build-dir]        every target, FUZZ_SECONDS each (60)
#   FUZZ_TARGETS="quoted version" ...      only those targets
#   FUZZ_JOBS=4 ...                        targets run side by side (default: one per core)
#   FUZZ_BUDGET=540 ...                    seconds all the runs may take together; with few
#                                          cores each target gets less time to stay within it
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
budget=${FUZZ_BUDGET:-540}

CC=${FUZZ_CC:-clang} CXX=${FUZZ_CXX:-clang++} \
    cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKVO_ROOT="$root" >/dev/null
cmake --build "$build" -j "$(nproc)"

# Targets held back in fuzz/held_back.txt (a known fault not yet mended) are
# named, not run, unless asked for by name.
held=$(grep -v '^#' fuzz/held_back.txt 2>/dev/null | awk 'NF {print $1}' || true)
if [ -n "${FUZZ_TARGETS:-}" ]; then
    targets=$FUZZ_TARGETS
else
    targets=$(grep -vxF -f <(printf '%s\n' $held) "$build/fuzz_targets.txt" || true)
    for t in $held; do
        echo "fuzz: $t HELD BACK: $(grep "^$t " fuzz/held_back.txt | sed "s/^$t *//")"
    done
fi
count=$(echo $targets | wc -w)
jobs=${FUZZ_JOBS:-$(( $(nproc) < count ? $(nproc) : count ))}
rounds=$(( (count + jobs - 1) / jobs ))
if [ -z "${FUZZ_SECONDS:-}" ] && [ $(( rounds * seconds )) -gt "$budget" ]; then
    seconds=$(( budget / rounds ))
fi
echo "fuzz: $count targets, $seconds s each, $jobs side by side"
work="$build/runs"
rm -rf "$work"
mkdir -p "$work"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# One target: the corpus of the repository is read, new inputs go to a
# scratch folder so that the repository stays as it is. A fixed seed keeps
# CI runs repeatable; FUZZ_SEED=0 lets libFuzzer pick one.
# The monkey's coverage at the end of its run: every source file of the
# dialog toolkit and the corbel program it never entered.
monkey=main_dialog
unreached() {
    local log=$1
    comm -23 <(find "$root/src/dialog" "$root/src/kaldo_ec2" -name '*.cpp' | sed "s|^$root/||" | sort) \
        <(grep '^COVERED_FUNC:' "$log" | grep -o 'src/[^ :]*\.cpp' | sort -u)
}

run_one() {
    local t=$1
    local out="$work/$t"
    local extra=()
    [ "$t" = "$monkey" ] && extra=(-print_coverage=1)
    # A target's own libFuzzer options, one a line, in fuzz/<target>.options.
    if [ -f "fuzz/$t.options" ]; then
        while read -r option; do
            [ -n "$option" ] && [ "${option#\#}" = "$option" ] && extra+=("$option")
        done <"fuzz/$t.options"
    fi
    mkdir -p "$out/new"
    if "$build/${t}_fuzz" "$out/new" "fuzz/corpus/$t" \
        -seed="${FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=512 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$out/" "${extra[@]}" >"$out/log" 2>&1; then
        local runs rate
        runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/log" | grep -o '[0-9]*$')
        rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$out/log" | grep -o '[0-9]*$')
        echo "fuzz: $t clean ($runs runs, $rate inputs a second)"
        if [ "$t" = "$monkey" ]; then
            local missed
            missed=$(unreached "$out/log")
            if [ -n "$missed" ]; then
                echo "fuzz: $t did not enter:"
                sed 's/^/fuzz:   /' <<<"$missed"
            else
                echo "fuzz: $t entered every file of src/dialog/ and src/kaldo_ec2/"
            fi
        fi
    else
        echo "fuzz: $t FAILED, its input is in $out/ and the report in $out/log:"
        grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$out/log" | head -20
        return 1
    fi
}

status=0
pids=()
for t in $targets; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    run_one "$t" &
    pids+=($!)
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
done
exit $status
