#!/usr/bin/env bash
# asan: builds every test with Debian's clang under AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them (the same build is the clang job: the dev
# preset's warnings, as errors). tsan: builds under ThreadSanitizer the daemon's threaded
# tests, the daemon link's, and the app's that cross its own threads (the camera's worker,
# the posture and exercise chains, models loaded on workers, the settings file read at
# start-up), and runs those; of the app's binaries only the cases that leave the calling
# thread run (NORV_SANITIZED_TESTS and the tsan test preset's filter in CMakePresets.json
# name them). Debian's Qt and OpenCV are not built for it: their own accesses are left
# out, and scripts/tsan.supp says why for anything else left out.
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
