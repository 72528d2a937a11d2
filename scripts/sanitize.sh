#!/usr/bin/env bash
# asan: builds every test with Debian's clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them (the same build is the clang job: the dev
# preset's warnings, as errors). tsan: builds the daemon's threaded tests and the
# daemon link's under ThreadSanitizer and runs those (NORV_SANITIZED_TESTS in
# CMakePresets.json names them; Debian's Qt is not built for it: its own accesses are
# left out, and scripts/tsan.supp says why for anything else left out).
# usage: scripts/sanitize.sh [asan|tsan]...   (asan when none is named)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
jobs=${NORV_JOBS:-$(nproc)}
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(asan)
for preset in "${presets[@]}"; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
