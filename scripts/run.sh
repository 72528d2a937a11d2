#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts the app.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/deps.sh
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
cmake --preset release
cmake --build --preset release -j "$(nproc)"
app=build/release/bin/Norv
if [ -x "$app" ]; then
  exec "$app" "$@"
fi
echo "Built everything under build/release/bin; the Norv app itself is not part of the build yet."
ls build/release/bin 2>/dev/null || true
