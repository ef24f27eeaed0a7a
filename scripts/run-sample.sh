#!/usr/bin/env bash
# The main job: the program as the host would start it.
set -euo pipefail
build=${1:-build}
"$build/kald_127"
