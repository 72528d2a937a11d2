#!/usr/bin/env bash
# Builds the core, daemon and daemon link tests under AddressSanitizer with
# UndefinedBehaviorSanitizer, or the daemon's threaded tests under ThreadSanitizer,
# and runs them. Only those test binaries are built.
# usage: scripts/sanitize.sh [asan|tsan]...   (asan when none is named: the tsan
# run still reports races inside Qt's own D-Bus thread, which Debian's Qt does not
# let it see through)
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
