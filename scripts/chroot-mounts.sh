# shellcheck shell=bash
# Sourced by ci-trixie.sh and debian-tree.sh, as root, inside the private mount namespace they run
# their tree in: every mount goes with the namespace.
# chroot_mounts ROOT: the machine's /proc, /sys and /dev in the tree at ROOT, with /dev/shm, /run and
# /tmp fresh and empty.
chroot_mounts() {
  local root=$1
  mount -t proc proc "$root/proc"
  mount --rbind /sys "$root/sys"
  mount --rbind /dev "$root/dev"
  mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
  mount -t tmpfs -o mode=755 run "$root/run"
  mount -t tmpfs -o mode=1777 tmp "$root/tmp"
}
