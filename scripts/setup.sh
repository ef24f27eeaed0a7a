#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# clang and libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) build
# the fuzz targets; valgrind checks the end-to-end refresh run; p7zip-full
# gives 7za, which unpacks a component's archived exchange file.
packages=(g++ cmake ninja-build make pkg-config libcminpack-dev libgtest-dev libgmock-dev libbenchmark-dev perl
          clang libclang-rt-14-dev valgrind p7zip-full)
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
