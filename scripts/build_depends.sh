#!/bin/sh
# Prints the packages of debian/control's Build-Depends, one per line, as apt installs them: the
# first of each set of alternatives, without versions or qualifiers; debhelper-compat is debhelper's.
# scripts/packages*.txt list only what the package build does not need, so each package is named once.
#   usage: build_depends.sh [CONTROL]
set -eu
control=${1:-$(dirname "$0")/../debian/control}
awk '/^Build-Depends:/ { inside = 1; sub(/^Build-Depends:/, "") }
     inside && /^[A-Za-z][A-Za-z-]*:/ { inside = 0 }
     inside && !/^#/ { print }' "$control" |
  tr ',' '\n' | sed 's/|.*//; s/[[:space:]]*[([<].*//; s/:.*//; s/^[[:space:]]*//; s/[[:space:]]*$//' |
  sed '/^$/d; s/^debhelper-compat$/debhelper/'
