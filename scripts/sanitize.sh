#!/usr/bin/env bash
# Builds the core, daemon, browser host and fuzz seed tests under AddressSanitizer with
# UndefinedBehaviorSanitizer and runs them (NORV_SANITIZED_TESTS in CMakePresets.json), or builds the daemon's threaded tests under ThreadSanitizer and runs
# those (Debian's Qt is not built for it: scripts/tsan.supp names what of Qt's own
# threads it cannot see through).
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
