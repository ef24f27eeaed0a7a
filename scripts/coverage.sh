#!/usr/bin/env bash
# Line coverage of src/ by the test suite, one line per source folder: a
# picture for the developer, not a gate. Usage: scripts/coverage.sh BUILD JOBS
set -uo pipefail
build=${1:-build-coverage}
jobs=${2:-$(nproc)}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$build" && pwd) || exit 1

# Counts of an earlier run would add to this one's.
find "$build" -name '*.gcda' -delete
# The hostile runs start the program under a small file-size limit: a count
# file that such a run writes first stays cut short and takes no later
# counts, so they come last, when every count file is already whole.
hostile='^HostileRefreshRun[.]'
ctest --test-dir "$build" --output-on-failure -j "$jobs" -E "$hostile"
status=$?
ctest --test-dir "$build" --output-on-failure -j "$jobs" -R "$hostile" || status=$?

summary="$build/coverage-summary.json"
gcovr --root "$root" --object-directory "$build" --filter "$root/src/" \
      --exclude-directories "$build/CMakeFiles/[0-9.]+" \
      -j "$jobs" --json-summary-pretty --json-summary "$summary" >/dev/null || exit 1
python3 - "$summary" <<'PY'
import collections, json, os, sys
folders = collections.defaultdict(lambda: [0, 0])
for f in json.load(open(sys.argv[1]))["files"]:
    entry = folders[os.path.dirname(f["filename"])]
    entry[0] += f["line_covered"]
    entry[1] += f["line_total"]
print(f"{'folder':<28}{'lines':>8}{'run':>8}{'cover':>8}")
covered = total = 0
for name in sorted(folders):
    c, t = folders[name]
    covered += c
    total += t
    print(f"{name:<28}{t:>8}{c:>8}{100 * c / max(t, 1):>7.1f}%")
print(f"{'all of src':<28}{total:>8}{covered:>8}{100 * covered / max(total, 1):>7.1f}%")
PY
if [ "$status" -ne 0 ]; then
    echo "coverage: some tests failed (see above); their runs still count" >&2
fi
exit "$status"
