#!/usr/bin/env bash
# A maintainer's clean Debian tree for the source package, and the built packages tried in it. By
# hand (source-package.sh --clean-tree runs both), never in CI. Needs root (mmdebstrap, chroot).
#   usage: scripts/debian-tree.sh make bookworm|trixie    prints the tree's path, made when missing
#          scripts/debian-tree.sh try TREE OUT            installs OUT's packages in a copy of TREE,
#                                                         runs, purges them, then runs autopkgtest
#          scripts/debian-tree.sh run TREE SCRIPT [FOLDER WHERE]...
#                                                         runs SCRIPT (bash) in a copy of TREE
# make: mmdebstrap --variant=buildd (essential, apt, build-essential) with only the Build-Depends,
# debhelper and lintian added, from Debian's mirror; kept in ${NORV_TREE_CACHE:-$XDG_CACHE_HOME/
# norv-trees}, made again when older than NORV_TREE_DAYS (7) days, topped up when debian/control
# asks for more. try: in an overlay over TREE (thrown away at the end, the tree stays clean); the
# removal and autopkgtest run with the network cut, so only the fetching step sees the network.
set -euo pipefail
checkout=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "debian-tree: needs root (mmdebstrap, chroot, mounts)" >&2; exit 2; }
mirror=${NORV_TREE_MIRROR:-http://deb.debian.org/debian}

# Runs the bash script $2 in a chroot of an overlay over tree $1 with its own /proc, /dev, /run and
# /tmp, each further pair of arguments (a folder, where) bind-mounted into it. A private mount
# namespace: every mount goes with it, and the tree itself is never written.
in_overlay() {
  local work rc=0
  work=$(mktemp -d /var/tmp/norv-tree-overlay.XXXXXX)
  unshare --mount --propagation private bash -s -- "$checkout" "$work" "$@" <<'MOUNT' || rc=$?
set -euo pipefail
checkout=$1 work=$2 tree=$3 inside=$4
shift 4
mkdir "$work/upper" "$work/work" "$work/root"
mount -t overlay overlay -o "lowerdir=$tree,upperdir=$work/upper,workdir=$work/work" "$work/root"
root=$work/root
while [ $# -gt 1 ]; do
  mkdir -p "$root$2"
  mount --bind "$1" "$root$2"
  shift 2
done
source "$checkout/scripts/chroot-mounts.sh"
chroot_mounts "$root"
rm -f "$root/etc/resolv.conf"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
  DEBIAN_FRONTEND=noninteractive /bin/bash -c "$inside"
MOUNT
  rm -rf "$work"
  return $rc
}

make_tree() {
  local suite=$1
  case $suite in bookworm | trixie) ;; *) echo "debian-tree: bookworm or trixie, not $suite" >&2; exit 2 ;; esac
  local cache=${NORV_TREE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/norv-trees}
  local tree=$cache/$suite
  mkdir -p "$cache"
  exec 9>"$cache/$suite.lock"
  flock 9
  local build_depends
  build_depends=$(sh "$checkout/scripts/build_depends.sh" | paste -sd,)
  if [ -f "$tree/.norv-made" ] && [ -z "$(find "$tree/.norv-made" -mtime "+${NORV_TREE_DAYS:-7}")" ]; then
    echo "debian-tree: reusing $tree (made $(date -r "$tree/.norv-made" -u +%F))" >&2
  else
    echo "debian-tree: making a clean Debian tree of $suite in $tree (mmdebstrap, several minutes)" >&2
    rm -rf "$tree.new"
    mmdebstrap --variant=buildd --dpkgopt=force-unsafe-io --include="$build_depends,lintian" "$suite" "$tree.new" "$mirror" \
      >"$cache/$suite.log" 2>&1 || { tail -30 "$cache/$suite.log" >&2; exit 1; }
    touch "$tree.new/.norv-made"
    rm -rf "$tree.old"
    [ ! -d "$tree" ] || mv "$tree" "$tree.old"
    mv "$tree.new" "$tree"
    rm -rf "$tree.old"
  fi
  # debian/control may have gained a Build-Depends since the tree was made.
  cp "$checkout/debian/control" "$tree/tmp/norv-control"
  if ! chroot "$tree" sh -c 'cd /tmp && mkdir -p debian && cp norv-control debian/control && dpkg-checkbuilddeps' >&2; then
    echo "debian-tree: adding the missing Build-Depends to $tree" >&2
    cp -L /etc/resolv.conf "$tree/etc/resolv.conf"
    chroot "$tree" sh -ec "apt-get -qq update && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(echo "$build_depends" | tr , ' ') >/dev/null && apt-get clean" >&2
  fi
  rm -rf "$tree/tmp/norv-control" "$tree/tmp/debian"
  echo "$tree"
}

try_packages() {
  local tree=$1 out
  out=$(cd "$2" && pwd)
  local changes
  changes=$(cd "$out" && ls norv_*_"$(dpkg --print-architecture)".changes)
  local debs
  debs=$(sed -n '/^Files:/,/^[^ ]/s/^ .* \([^ ]*\.deb\)$/.\/\1/p' "$out/$changes" | grep -v -- -dbgsym_ | paste -sd' ')
  local test_depends
  test_depends=$(sed -n 's/^Depends://p' "$checkout/debian/tests/control" | tr ',' '\n' |
    sed 's/^ *//; s/ *$//' | grep -vxE 'norv|norv-models|@' | paste -sd' ')
  local suite
  suite=$(sed -n 's/^VERSION_CODENAME=//p' "$tree/etc/os-release")
  rm -rf "$out/autopkgtest-$suite"
  in_overlay "$tree" "$(cat <<INSIDE
set -euo pipefail
cd /norv-try
printf '#!/bin/sh\nexit 101\n' >/usr/sbin/policy-rc.d
chmod 755 /usr/sbin/policy-rc.d
s0=\$(printf '%(%s)T' -1)
apt-get -o DPkg::Lock::Timeout=600 update -qq
apt-get install -y -qq $debs autopkgtest $test_depends >/dev/null
s1=\$(printf '%(%s)T' -1)
echo "debian-tree: installed $debs, with autopkgtest and the tests' Depends (\$((s1 - s0)) s)"
norv --version
dpkg -s norv | grep -E '^(Version|Depends):'
# Removal lifts the daemon's blocks with nft: in a network namespace of its own.
unshare --net apt-get purge -y -qq norv norv-models >/dev/null
left=\$(dpkg -l 'norv*' 2>/dev/null | grep -E '^(ii|rc)' || true)
[ -z "\$left" ] || { echo "debian-tree: purge left \$left"; exit 1; }
left=\$(find /etc /usr /var/lib -name '*brindlelabs*' 2>/dev/null || true)
[ -z "\$left" ] || { echo "debian-tree: purge left files:"; echo "\$left"; exit 1; }
echo "debian-tree: purged, nothing of Norv left"
# autopkgtest on the same packages, offline: every Depends is in place, the archive out of apt's view.
mkdir /etc/apt/sources-off
mv /etc/apt/sources.list.d/* /etc/apt/sources-off/ 2>/dev/null || true
[ ! -f /etc/apt/sources.list ] || mv /etc/apt/sources.list /etc/apt/sources-off/
unshare --net sh -c 'ip link set lo up; exec autopkgtest --output-dir "\$1" "\$2" -- null' sh \
  /norv-try/autopkgtest-$suite /norv-try/$changes
INSIDE
)" "$out" /norv-try
}

case ${1:-} in
  make) make_tree "$2" ;;
  try) try_packages "$2" "$3" ;;
  run) shift; in_overlay "$@" ;;
  *) sed -n '2,/^set /s/^# \{0,1\}//p' "$0" | sed '$d' >&2; exit 2 ;;
esac
