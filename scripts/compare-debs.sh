#!/usr/bin/env bash
# Two builds of the packages side by side: the checksum of each .deb of A (dbgsym included) beside its
# namesake in B, and for those that differ, what differs: the members' listing (mode, owner, size,
# time), the control files and each file's SHA-256; diffoscope's report too where it is installed
# (A/diffoscope-NAME.txt). Exit status 1 when any package differs.
#   usage: scripts/compare-debs.sh DIR_A DIR_B
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,6s/^# \{0,1\}//p' "$0" >&2; exit 2; }
a=$(cd "$1" && pwd) b=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unpack() {
  mkdir -p "$2/data" "$2/control"
  dpkg-deb --fsys-tarfile "$1" | tar -xf - -C "$2/data"
  dpkg-deb --control "$1" "$2/control"
  dpkg-deb --contents "$1" >"$2/listing"
  (cd "$2" && find data control -type f -print0 | sort -z | xargs -0 -r sha256sum) >"$2/sums"
}
differing=0
for deb in "$a"/*.deb; do
  [ -e "$deb" ] || continue
  name=$(basename "$deb")
  if [ ! -e "$b/$name" ]; then
    echo "only in $a: $name"
    differing=1
    continue
  fi
  sum_a=$(sha256sum <"$deb" | cut -d' ' -f1)
  sum_b=$(sha256sum <"$b/$name" | cut -d' ' -f1)
  if [ "$sum_a" = "$sum_b" ]; then
    echo "same      $sum_a  $name"
    continue
  fi
  differing=1
  echo "DIFFERENT $sum_a  $name"
  echo "          $sum_b  (B)"
  unpack "$deb" "$work/a"
  unpack "$b/$name" "$work/b"
  diff "$work/a/listing" "$work/b/listing" | sed -n 's/^[<>]/  listing &/p' || true
  diff "$work/a/sums" "$work/b/sums" | sed -n 's/^[<>]/  sha256 &/p' || true
  if command -v diffoscope >/dev/null; then
    diffoscope --text "$a/diffoscope-${name%.*}.txt" --max-report-size 2000000 "$deb" "$b/$name" >/dev/null 2>&1 || true
    echo "  diffoscope: $a/diffoscope-${name%.*}.txt"
  fi
  rm -rf "$work/a" "$work/b"
done
exit $differing
