#!/usr/bin/env bash
# Debian's clang-tidy with the checks of .clang-tidy over every C++ file under src/
# (or the files named), from the dev preset's compile commands. Any finding fails.
# usage: scripts/tidy.sh [file...]     NORV_JOBS sets the parallel runs (default: all cores)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${NORV_JOBS:-$(nproc)}
# The dev build's generated headers (moc, resources) are needed to read the sources.
[ -f build/dev/compile_commands.json ] || cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs" >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find src -name '*.cpp' | sort)
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 clang-tidy -p build/dev --quiet >"$log" 2>/dev/null || true
if grep -E '(warning|error):' "$log" | sort -u | grep -q .; then
  grep -E -A3 '(warning|error):' "$log"
  echo "clang-tidy: $(grep -E '(warning|error):' "$log" | sort -u | wc -l) findings" >&2
  exit 1
fi
echo "clang-tidy: ${#files[@]} files, no findings"
