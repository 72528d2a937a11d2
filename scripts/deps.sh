#!/usr/bin/env bash
# Installs the Debian packages of debian/control's Build-Depends, of scripts/packages.txt and of this
# release's own list (packages-CODENAME.txt) that are missing, and Debian's npm where the machine has no npm of
# its own on PATH. Idempotent.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
lists=("$here/packages.txt")
case "$codename" in
  bookworm | trixie) [ ! -f "$here/packages-$codename.txt" ] || lists+=("$here/packages-$codename.txt") ;;
  *) echo "deps: written for Debian 12 (bookworm) and 13 (trixie), not '${codename:-unknown}'; trying the common list" ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -vE '^\s*(#|$)' | tr -d ' ')
# The package build's own, from debian/control.
mapfile -t -O ${#wanted[@]} wanted < <(sh "$here/build_depends.sh")
command -v npm >/dev/null || wanted+=(npm)
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$pkg")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "deps: all ${#wanted[@]} packages present"
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}" >/dev/null
echo "deps: done"
