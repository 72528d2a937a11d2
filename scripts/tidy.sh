#!/usr/bin/env bash
# Debian's clang-tidy with the checks of .clang-tidy over every C++ file under src/ (or the files
# named), from the tidy preset's compile commands (the dev build's, without precompiled headers,
# which clang cannot read from GCC). Fails on any finding, on a file it could not analyse, when
# clang-tidy itself fails, and when a folder of src/ is missing from the header filter.
# usage: scripts/tidy.sh [file...]     NORV_JOBS sets the parallel runs (default: all cores)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${NORV_JOBS:-$(nproc)}
# Every folder's headers are checked with the files that include them.
filter=$(sed -n "s/^HeaderFilterRegex: *'\(.*\)'$/\1/p" .clang-tidy)
for folder in src/*/; do
  name=$(basename "$folder")
  if ! grep -qE "$filter" <<<"/src/$name/x.h"; then
    echo "clang-tidy: src/$name is missing from HeaderFilterRegex in .clang-tidy" >&2
    exit 1
  fi
done
# Configuring writes the compile commands; the sources include nothing generated at build time.
cmake --preset tidy >/dev/null
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(find src -name '*.cpp' | sort)
fi
[ ${#files[@]} -gt 0 ] || { echo "clang-tidy: no files to check" >&2; exit 1; }
missing=$(/usr/bin/python3 - build/tidy/compile_commands.json "${files[@]}" <<'EOF'
import json, os, sys
known = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
print("\n".join(f for f in sys.argv[2:] if os.path.realpath(f) not in known))
EOF
)
if [ -n "$missing" ]; then
  printf 'clang-tidy: not in the build, so never analysed:\n%s\n' "$missing" >&2
  exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 2 clang-tidy -p build/tidy --quiet >"$log" 2>&1 || status=$?
if grep -qE '(warning|error):' "$log"; then
  grep -E -A3 '(warning|error):' "$log"
  echo "clang-tidy: $(grep -E '(warning|error):' "$log" | sort -u | wc -l) findings" >&2
  exit 1
fi
if [ $status -ne 0 ]; then
  cat "$log"
  echo "clang-tidy failed (exit $status) without naming a finding" >&2
  exit 1
fi
echo "clang-tidy: ${#files[@]} files, no findings"
