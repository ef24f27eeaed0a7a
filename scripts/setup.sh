#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# clang and libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) build
# the fuzz targets; valgrind checks the end-to-end refresh run. The host
# screen's font is rendered from fonts-dejavu-core with FreeType at build time;
# the window backend is Qt 6 Widgets (its tests run on the offscreen platform,
# xvfb for the optional real X server), xdg-utils opens the print-list page;
# p7zip-full gives 7za, which unpacks a component's archived exchange file.
packages=(g++ cmake ninja-build make pkg-config libcminpack-dev libgtest-dev libgmock-dev libbenchmark-dev perl
          clang libclang-rt-14-dev valgrind fonts-dejavu-core libfreetype-dev qt6-base-dev xvfb xauth
          xdg-utils p7zip-full)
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
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq "${missing[@]}"
