#!/usr/bin/env bash
# Builds the libFuzzer targets under tests/fuzz with Debian's clang (the fuzz preset) and runs
# each for a short fixed time from its seeds. Fails on a crash, a sanitizer report or a
# disagreement (the targets abort on one); the input that did it is kept under
# build/fuzz/runs/<target>/findings/. The committed seeds are only read.
# usage: scripts/fuzz.sh [seconds per target]   (20 when not given)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
seconds=${1:-20}
jobs=${NORV_JOBS:-$(nproc)}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
runs=build/fuzz/runs
rm -rf "$runs"
status=0
targets=0
for seeds in tests/fuzz/seeds/*/; do
  [ -d "$seeds" ] || continue
  targets=$((targets + 1))
  name=$(basename "$seeds")
  mkdir -p "$runs/$name/corpus" "$runs/$name/findings"
  # Inputs past two messages at the limit (64 KiB each) for the targets that read whole messages.
  max_len=()
  case $name in native_frames | relay_protocol) max_len=(-max_len=140000) ;; esac
  if build/fuzz/bin/fuzz_"$name" "$runs/$name/corpus" "$seeds" "${max_len[@]}" -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=4096 -artifact_prefix="$runs/$name/findings/" -print_final_stats=1 >"$runs/$name/log" 2>&1; then
    echo "fuzz: $name: $(grep -o 'number_of_executed_units: *[0-9]*' "$runs/$name/log" | grep -o '[0-9]*$') runs, nothing found"
  else
    echo "fuzz: $name FAILED (input kept in $runs/$name/findings/):"
    grep -v '^#[0-9]' "$runs/$name/log" | tail -60
    status=1
  fi
done
[ $targets -gt 0 ] || { echo "fuzz: no targets under tests/fuzz/seeds" >&2; exit 1; }
exit $status
