#!/usr/bin/env bash
# Installs what is missing, builds everything with tests and runs the whole suite; arguments go to
# ctest. --preset NAME builds and runs it with another preset of CMakePresets.json instead of dev:
# CI's small machines run it on asan, so that one build is the test command, the clang job and the
# ASan/UBSan suite at once. A sanitizer preset runs the tests its pattern names; the checks that
# read the tree rather than the build (format, layers, texts, the extension's and its packing
# script's) run after them, as they do in the dev suite.
#   usage: scripts/test.sh [--preset NAME] [ctest arguments...]    NORV_JOBS sets the parallel jobs
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
preset=dev
if [ "${1:-}" = --preset ]; then
  preset=${2:?"--preset needs a name"}
  shift 2
fi
bash scripts/deps.sh
# Lets ccache share objects between checkouts in different folders.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
jobs=${NORV_JOBS:-$(nproc)}
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs" "$@"
if [ "$preset" != dev ]; then
  ctest --test-dir "build/$preset" -j "$jobs" --output-on-failure --no-tests=error \
    -R '^((format|layers|texts)\.|browser\.(ExtensionScript|KeptSigningKeyGivesEveryBuildTheSameId)$)'
fi
