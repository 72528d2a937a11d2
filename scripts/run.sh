#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the app.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/bin/Norv "$@"
