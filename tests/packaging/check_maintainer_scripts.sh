#!/bin/sh
# Runs the maintainer scripts of the norv package that `scripts/source-package.sh OUT_DIR` built (its
# own parts and what debhelper added) as dpkg would, and checks what they do.
# Removal whose --clear fails: in a temporary root given as $DPKG_ROOT, the prerm lifts the blocks
# itself, byte for byte as the packaged daemon's --clear does, or stops the removal and says what
# to do (also when no nft could delete the table). Then, for each action, against fake deb-systemd-helper, deb-systemd-invoke, systemctl and
# daemon that record their calls: nothing is enabled or started; an upgrade neither stops the daemon
# before the unpack nor starts it, and restarts it only if it runs; removal stops it, then lifts its
# blocks (and stops while the daemon still runs); purge forgets the enable links; configure dates the
# Firefox form's folder by its manifest.
# Those scripts name /run/systemd/system and the installed daemon
# by absolute path, so each runs in a private mount namespace with its own /run and /usr/libexec
# and a read-only stand-in for /etc/hosts (root only; skipped otherwise).
# usage: check_maintainer_scripts.sh OUT_DIR
set -eu
set -- "$1"/norv_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: not one norv_*.deb: $*"; exit 1; }
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -e "$deb" "$work/control"
dpkg-deb -x "$deb" "$work/package"
failed=0

# Removal whose --clear fails (a daemon that did not stop, a tool that broke): the prerm lifts the
# blocks itself, byte for byte as --clear does, inside the root dpkg names ($DPKG_ROOT, a temporary
# folder here); or, when it cannot, it stops the removal and says what to do.
daemon_path=$(sed -n "s|^daemon=\$root'\(.*\)'$|\1|p" "$work/control/prerm")
[ -n "$daemon_path" ] || { echo "FAIL: the prerm names no daemon"; exit 1; }
# make_root DIR HOSTS_TEXT NFT_DELETE_STATUS: a root with a daemon whose --clear fails and an nft
# that records its calls and has the table.
make_root() {
  mkdir -p "$1/etc" "$1/usr/sbin" "$(dirname "$1$daemon_path")"
  printf '%b' "$2" >"$1/etc/hosts"
  printf '127.0.0.1\tlocalhost\n' >"$1/etc/hosts.norv.backup"
  printf '#!/bin/sh\necho "clear $*" >>"%s/calls"\nexit 1\n' "$1" >"$1$daemon_path"
  printf '#!/bin/sh\necho "nft $*" >>"%s/calls"\ncase "$1" in delete) exit %s ;; esac\nexit 0\n' "$1" "$3" >"$1/usr/sbin/nft"
  chmod 755 "$1$daemon_path" "$1/usr/sbin/nft"
}
# The packaged daemon's own --clear on the same file: what the prerm must leave, byte for byte.
reference() {
  r=$work/reference
  rm -rf "$r"
  mkdir -p "$r/etc" "$r/usr/sbin" "$r/run"
  printf '%b' "$1" >"$r/etc/hosts"
  printf '#!/bin/sh\ncat >/dev/null\n' >"$r/usr/sbin/nft"
  chmod 755 "$r/usr/sbin/nft"
  "$work/package$daemon_path" --clear --root "$r" >/dev/null 2>&1 || { echo "FAIL: the reference --clear failed"; exit 1; }
  cat "$r/etc/hosts"
}
block='\n# Norv Block Start\n0.0.0.0\tblocked.example\n::\tblocked.example\n# Norv Block End\n'
for case in \
  "the user's lines, then the block|127.0.0.1\tlocalhost\n10.0.0.2 nas.home\n$block" \
  "a line the user added during the block stays|127.0.0.1\tlocalhost\n$block# mine, added later\n10.0.0.3 printer\n" \
  "CR LF lines and no final line break|127.0.0.1 localhost\r\n::1 localhost\r\n# Norv Block Start\r\n0.0.0.0 a.example\r\n# Norv Block End\r\n" \
  "indented markers and two blocks|a\n  # Norv Block Start \n0.0.0.0 x\n# Norv Block End\t\nb\n$block" \
  "no block at all|127.0.0.1 localhost\n"; do
  name=${case%%|*}
  text=${case#*|}
  t=$work/lift
  rm -rf "$t"
  make_root "$t" "$text" 0
  if ! DPKG_ROOT=$t DPKG_MAINTSCRIPT_PACKAGE=norv DPKG_MAINTSCRIPT_NAME=prerm sh "$work/control/prerm" remove \
    >"$work/out" 2>&1; then
    echo "FAIL: removal with a failing --clear, $name: stopped"; cat "$work/out"; failed=1; continue
  fi
  reference "$text" >"$work/expected-hosts"
  cmp "$work/expected-hosts" "$t/etc/hosts" || { echo "FAIL: $name: not what --clear leaves"; od -c "$t/etc/hosts"; failed=1; }
  [ ! -e "$t/etc/hosts.norv.backup" ] || { echo "FAIL: $name: the backup was left"; failed=1; }
  grep -qx "nft delete table inet norv" "$t/calls" || { echo "FAIL: $name: the table was left"; failed=1; }
  grep -qx "clear --clear --root $t" "$t/calls" || { echo "FAIL: $name: --clear was not tried first"; failed=1; }
  [ "$(stat -c %a "$t/etc/hosts")" = 644 ] || { echo "FAIL: $name: the hosts file's mode changed"; failed=1; }
done
# Nothing left to try: the removal stops, the blocks' backup stays, and the message says what to do.
t=$work/stuck
make_root "$t" "127.0.0.1 localhost\n$block" 1
if DPKG_ROOT=$t sh "$work/control/prerm" remove >"$work/out" 2>&1; then
  echo "FAIL: a removal that could not lift the table went on"; failed=1
fi
grep -q "$daemon_path --clear" "$work/out" && grep -q "remove the package again" "$work/out" ||
  { echo "FAIL: the stopped removal does not say what to do:"; cat "$work/out"; failed=1; }
# A failing --clear and no nft (the daemon loads its table in-process, without it): nothing could
# tell the table gone, so the removal never reports success over it; it stops and says what to run.
t=$work/no-nft
make_root "$t" "127.0.0.1 localhost\n$block" 0
rm "$t/usr/sbin/nft"
if DPKG_ROOT=$t sh "$work/control/prerm" remove >"$work/out" 2>&1; then
  echo "FAIL: a removal without nft went on as if the table were gone"; failed=1
fi
grep -q "nft delete table inet norv" "$work/out" && grep -q "install nftables" "$work/out" &&
  grep -q "$daemon_path --clear" "$work/out" ||
  { echo "FAIL: the removal stopped without nft does not say what to run:"; cat "$work/out"; failed=1; }
grep -qx "clear --clear --root $t" "$t/calls" || { echo "FAIL: without nft, --clear was not tried first"; failed=1; }

if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
  echo "the runs against fake systemd tools skipped: they need root and a private mount namespace"
  exit "$failed"
fi
mkdir "$work/bin"
for tool in deb-systemd-helper deb-systemd-invoke systemctl; do
  # "debian-installed" and "was-enabled" answer no: a first install, a unit nobody enabled.
  cat >"$work/bin/$tool" <<TOOL
#!/bin/sh
echo "$tool \$*" >>"$work/calls"
case " \$* " in *" debian-installed "* | *" was-enabled "*) exit 1 ;; esac
case " \$* " in *" is-active "*) exit \${NORV_TEST_DAEMON_ACTIVE:-3} ;; esac
exit 0
TOOL
  chmod 755 "$work/bin/$tool"
done

# The stand-in holds a block, which a script that went on to lift it by hand would try to rewrite.
printf '127.0.0.1\tlocalhost\n\n# Norv Block Start\n0.0.0.0\tblocked.example\n# Norv Block End\n' >"$work/hosts"
cp "$work/hosts" "$work/hosts-before"

# run SCRIPT ARGS...: the calls the script makes, one per line.
run() {
  : >"$work/calls"
  status=0
  unshare --mount --propagation private sh -eu -c '
    mount -t tmpfs norv-run /run
    mkdir -p /run/systemd/system
    mount -t tmpfs norv-libexec /usr/libexec
    # The machine'"'"'s hosts file is never the script'"'"'s: a read-only stand-in takes its place.
    mount --bind "$3" /etc/hosts
    mount -o remount,bind,ro /etc/hosts
    printf "#!/bin/sh\necho \"daemon \$*\" >>\"%s\"\nexit ${NORV_TEST_CLEAR_STATUS:-0}\n" "$1" >/usr/libexec/com.brindlelabs.norv.daemon
    chmod 755 /usr/libexec/com.brindlelabs.norv.daemon
    bin=$2
    shift 3
    PATH="$bin:$PATH" DPKG_MAINTSCRIPT_PACKAGE=norv DPKG_MAINTSCRIPT_NAME="$(basename "$1")" "$@" >/dev/null
  ' sh "$work/calls" "$work/bin" "$work/hosts" "$@" || status=$?
  cat "$work/calls"
  return "$status"
}

# expect NAME [--any-order] SCRIPT ARGS... <<CALLS: the script makes these calls. --any-order: debhelper's
# blocks for the two units, whose order is debhelper's affair (it differs between releases).
expect() {
  name=$1
  shift
  order=cat
  [ "$1" != --any-order ] || { order=sort; shift; }
  actual=$(run "$@" | $order)
  expected=$($order)
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $name"
    echo "--- expected"
    echo "$expected"
    echo "--- actual"
    echo "$actual"
    failed=1
  fi
}

c=$work/control
expect "first install: the units recorded, nothing enabled or started" --any-order "$c/postinst" configure <<'CALLS'
deb-systemd-helper debian-installed com.brindlelabs.norv.daemon.service
deb-systemd-helper update-state com.brindlelabs.norv.daemon.service
deb-systemd-helper --user debian-installed com.brindlelabs.norv.agent.service
deb-systemd-helper --user update-state com.brindlelabs.norv.agent.service
systemctl --system daemon-reload
CALLS
# Before the unpack: a running daemon goes on blocking (debhelper's stop here has no start after it
# when the package starts nothing).
if [ -e "$c/preinst" ]; then
  for action in install upgrade; do
    expect "$action: preinst leaves the daemon as it is" "$c/preinst" $action 0.0.9 <<'CALLS'
CALLS
  done
fi
expect "upgrade: the daemon restarted only if it runs" --any-order "$c/postinst" configure 0.0.9 <<'CALLS'
deb-systemd-helper debian-installed com.brindlelabs.norv.daemon.service
deb-systemd-helper update-state com.brindlelabs.norv.daemon.service
deb-systemd-helper --user debian-installed com.brindlelabs.norv.agent.service
deb-systemd-helper --user update-state com.brindlelabs.norv.agent.service
systemctl --system daemon-reload
deb-systemd-invoke try-restart com.brindlelabs.norv.daemon.service
CALLS
expect "upgrade: the old version's prerm leaves the daemon and its blocks" "$c/prerm" upgrade 0.2.0 <<'CALLS'
CALLS
expect "removal: the daemon stopped, then its blocks lifted" "$c/prerm" remove <<'CALLS'
deb-systemd-invoke stop com.brindlelabs.norv.daemon.service
daemon --clear
CALLS
expect "removal: systemd forgets the unit" "$c/postrm" remove <<'CALLS'
systemctl --system daemon-reload
CALLS
expect "purge: the enable links of both units removed" --any-order "$c/postrm" purge <<'CALLS'
deb-systemd-helper purge com.brindlelabs.norv.daemon.service
deb-systemd-helper --user purge com.brindlelabs.norv.agent.service
CALLS
# configure gives the Firefox form's folder the time of its manifest.json: dpkg leaves the folder the
# time of the unpack, and Firefox ESR, which dates the add-on by both, would reload it at every start.
firefox_form=$work/firefox-root/usr/share/com.brindlelabs.norv/browser/firefox-extension
mkdir -p "$firefox_form"
touch -d @1600000000 "$firefox_form/manifest.json"
DPKG_ROOT=$work/firefox-root run "$c/postinst" configure >/dev/null
[ "$(stat -c %Y "$firefox_form")" = 1600000000 ] || {
  echo "FAIL: configure left the Firefox form's folder the time of the unpack"
  failed=1
}
# --clear refused while the daemon still runs (its stop failed): nothing is lifted by hand, the
# removal stops.
export NORV_TEST_CLEAR_STATUS=1 NORV_TEST_DAEMON_ACTIVE=0
if run "$c/prerm" remove >"$work/stuck-calls" 2>"$work/stuck-out"; then
  echo "FAIL: removal went on while the daemon still runs"; failed=1
fi
grep -q "still running" "$work/stuck-out" || { echo "FAIL: the stopped removal does not say why:"; cat "$work/stuck-out"; failed=1; }
cmp -s "$work/hosts-before" "$work/hosts" || { echo "FAIL: the hosts file changed"; failed=1; }
[ "$failed" -eq 0 ] && echo "maintainer scripts: every action as expected"
exit "$failed"
