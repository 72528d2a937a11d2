#!/bin/sh
# Builds the Debian package (and its -dbgsym) from this build folder into OUT_DIR, as the
# README's package target does; the checks beside this script read it from there.
# usage: build_deb.sh BUILD_DIR OUT_DIR
set -eu
build=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
ls "$out"/*.deb "$out"/*.ddeb
