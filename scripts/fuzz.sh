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
  # Inputs that reach each target's limits: past two lines or messages at the limit (64 KiB
  # each) where whole lines are read, a message at the limit, and entries past their longest
  # (2 KiB) in a settings document nested far past its bound. A set of any size takes few bytes.
  case $name in
    native_frames | relay_protocol | daemon_link_lines) max_len=140000 ;;
    daemon_link_message | settings_round_trip | block_list_reader) max_len=65536 ;;
    *) max_len=4096 ;;
  esac
  # Each target's words: its keys and names, and nesting past the bound in a few mutations.
  dict=()
  [ -f "tests/fuzz/dicts/$name.dict" ] && dict=(-dict="tests/fuzz/dicts/$name.dict")
  if build/fuzz/bin/fuzz_"$name" "$runs/$name/corpus" "$seeds" -max_len="$max_len" "${dict[@]}" \
       -max_total_time="$seconds" -timeout=10 \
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
