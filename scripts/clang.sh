#!/usr/bin/env bash
# Builds everything with Debian's clang (the clang preset: the dev build's warnings, as errors)
# and runs the suite there; arguments go to ctest (e.g. -R '^core_' for the fast unit tests).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
jobs=${NORV_JOBS:-$(nproc)}
cmake --preset clang >/dev/null
cmake --build --preset clang -j "$jobs"
ctest --preset clang -j "$jobs" "$@"
