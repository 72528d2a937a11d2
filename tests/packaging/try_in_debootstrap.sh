#!/bin/sh
# By hand, not in the suite (it downloads a minimal Debian and the package's dependencies, a few
# minutes): into a fresh debootstrap'd Debian of this machine's release (the one the package was built
# for; NORV_SUITE=trixie or bookworm names another), counts what the package brings with and without
# its Recommends (and fails should they bring a desktop shell), installs it as apt does, with its
# Recommends, starts the app there (offscreen), puts a block in place as the daemon leaves it,
# removes the package and checks that the block is lifted, then purges it and checks that the enable
# link is gone. The removal runs in a private network namespace (the table is loaded there with this
# system's nft), so the daemon's nftables table is a private one.
# Nothing outside the temporary folder is touched. Needs root and debootstrap.
# usage: sudo sh tests/packaging/try_in_debootstrap.sh build/debian/norv_0.1.0-1_amd64.deb [MODELS_DEB]
# MODELS_DEB: norv-models, which norv depends on; by default the one beside the first package.
set -eu
deb=$(realpath "$1")
models=$(realpath "${2:-$(ls "$(dirname "$deb")"/norv-models_*_all.deb)}")
command -v debootstrap >/dev/null || { echo "needs debootstrap (apt-get install debootstrap)"; exit 2; }
root=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$root" "$log"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
in_root() { chroot "$root" sh -c "$1"; }

suite=${NORV_SUITE:-$(. /etc/os-release && echo "$VERSION_CODENAME")}
debootstrap --variant=minbase "$suite" "$root" http://deb.debian.org/debian >"$log" 2>&1 || { cat "$log"; exit 1; }
# No service of the new system is started.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
cp "$deb" "$root/tmp/norv.deb"
cp "$models" "$root/tmp/norv-models.deb"
in_root 'DEBIAN_FRONTEND=noninteractive apt-get -qq update' >/dev/null

# What the Recommends add, from apt's own plan: never a desktop shell or panel.
debs='/tmp/norv.deb /tmp/norv-models.deb'
in_root "apt-get install -s --no-install-recommends $debs" | sed -n 's/^Inst \([^ ]*\) .*/\1/p' | sort >"$root/plain"
in_root "apt-get install -s $debs" | sed -n 's/^Inst \([^ ]*\) .*/\1/p' | sort >"$root/recommended"
added=$(comm -13 "$root/plain" "$root/recommended")
echo "packages installed: $(wc -l <"$root/plain") without Recommends, $(wc -l <"$root/recommended") with them; the Recommends add: $(echo $added)"
for shell in gnome-shell plasma-workspace plasma-desktop xfce4-panel lxqt-panel mate-panel cinnamon budgie-core xorg; do
  ! grep -qx "$shell" "$root/recommended" || fail "the Recommends bring $shell"
done
used_before=$(du -sxm "$root" | cut -f1)
in_root "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $debs" >/dev/null
echo "the system grows by $(($(du -sxm "$root" | cut -f1) - used_before)) MB (apt's cache of downloaded packages included)"

# The app starts from the package: its libraries, Qt's platform plugins, the font.
in_root 'mkdir -p /home/alice /tmp/run && chmod 700 /tmp/run &&
  HOME=/home/alice XDG_RUNTIME_DIR=/tmp/run QT_QPA_PLATFORM=offscreen timeout 8 /usr/bin/norv' >"$root/app.log" 2>&1 || true
grep -q "Status item ready" "$root/app.log" || { cat "$root/app.log"; fail "the app did not start"; }
in_root 'fc-match Inter' | grep -q Inter || fail "the app font is missing"

# A block as the daemon leaves it, and the daemon enabled as the app's approval enables it.
printf '127.0.0.1\tlocalhost\n# my NAS\n10.0.0.2 nas.home\n' >"$root/etc/hosts"
cp "$root/etc/hosts" "$root/hosts.user"
cp "$root/etc/hosts" "$root/etc/hosts.norv.backup"
printf '\n# Norv Block Start\n0.0.0.0\tblocked.example\n::\tblocked.example\n# Norv Block End\n' >>"$root/etc/hosts"
link=etc/systemd/system/multi-user.target.wants/com.brindlelabs.norv.daemon.service
mkdir -p "$root/$(dirname "$link")"
ln -s /usr/lib/systemd/system/com.brindlelabs.norv.daemon.service "$root/$link"

export root
unshare --net --fork sh -eu -c '
  printf "table inet norv {\n chain output { type filter hook output priority filter; ip daddr 192.0.2.7 drop; }\n}\n" | nft -f -
  chroot "$root" sh -c "DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq norv" >"$root/remove.log" 2>&1
  ! nft list tables | grep -q "inet norv"
' || { cat "$root/remove.log"; fail "removal left the nftables table"; }
cmp "$root/hosts.user" "$root/etc/hosts" || fail "removal did not give back the user's hosts file byte for byte"
[ ! -e "$root/etc/hosts.norv.backup" ] || fail "removal left the hosts backup"
[ -L "$root/$link" ] || fail "removal took the enable link (only a purge does)"

in_root 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq norv' >/dev/null 2>&1
[ ! -e "$root/$link" ] && [ ! -L "$root/$link" ] || fail "purge left the enable link"
echo "installed, started, removed (block lifted) and purged (enable link gone) on a fresh Debian 12"
