#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# clang and libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) build
# the fuzz targets; valgrind checks the end-to-end refresh run. The host
# screen's font is rendered from fonts-dejavu-core with FreeType at build time;
# the window backend is Qt 6 Widgets (its tests run on the offscreen platform,
# xvfb for the optional real X server), xdg-utils opens the print-list page;
# p7zip-full gives 7za, which unpacks a component's archived exchange file;
# gcovr sums the line counts of `make coverage`.
packages=(g++ cmake ninja-build make pkg-config libcminpack-dev libgtest-dev libgmock-dev libbenchmark-dev perl
          clang libclang-rt-14-dev valgrind fonts-dejavu-core libfreetype-dev qt6-base-dev xvfb xauth
          xdg-utils p7zip-full gcovr)
missing=()
for p in "${packages[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# Another set-up (or any package manager) may hold the package lock: wait
# for it, at most SETUP_LOCK_WAIT seconds in all, instead of failing.
lock_wait=${SETUP_LOCK_WAIT:-900}
deadline=$((SECONDS + lock_wait))
log=$(mktemp)
trap 'rm -f "$log"' EXIT
apt_get() {
    # The first try takes the lock at once or says why it waits; later tries
    # let apt wait a few seconds each.
    local said="" wait=0
    while :; do
        if $SUDO apt-get -o DPkg::Lock::Timeout="$wait" "$@" 2>&1 | tee "$log"; [ "${PIPESTATUS[0]}" -eq 0 ]; then
            return 0
        fi
        if ! grep -qE 'Could not get lock|Unable to (acquire|lock)|is another process using it' "$log"; then
            return 1
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "setup: the package manager's lock stayed taken for ${lock_wait} s; run the set-up again once the other installation has ended" >&2
            return 1
        fi
        if [ -z "$said" ]; then
            echo "setup: another installation holds the package manager's lock; waiting for it (at most ${lock_wait} s)"
            said=1
        fi
        sleep 1
        wait=$((deadline - SECONDS < 10 ? deadline - SECONDS : 10))
        [ "$wait" -lt 0 ] && wait=0
    done
}
apt_get update -qq
apt_get install -y -qq "${missing[@]}"
