#!/bin/sh
# Runs the package's maintainer scripts as dpkg would, for each action, against fake
# deb-systemd-helper, deb-systemd-invoke, systemctl and daemon that record their calls, and
# checks the calls: nothing is enabled or started; an upgrade restarts the daemon only if it
# runs; removal stops it, then lifts its blocks; purge forgets the enable links. The scripts
# name /run/systemd/system and the installed daemon by absolute path, so each runs in a private
# mount namespace with its own /run and /usr/libexec (root only; skipped otherwise).
# usage: check_maintainer_scripts.sh OUT_DIR
set -eu
deb=$(ls "$1"/norv_*.deb)
if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
  echo "skipped: needs root and a private mount namespace"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -e "$deb" "$work/control"
mkdir "$work/bin"
for tool in deb-systemd-helper deb-systemd-invoke systemctl; do
  # "debian-installed" and "was-enabled" answer no: a first install, a unit nobody enabled.
  cat >"$work/bin/$tool" <<TOOL
#!/bin/sh
echo "$tool \$*" >>"$work/calls"
case " \$* " in *" debian-installed "* | *" was-enabled "*) exit 1 ;; esac
exit 0
TOOL
  chmod 755 "$work/bin/$tool"
done

# run SCRIPT ARGS...: the calls the script makes, one per line.
run() {
  : >"$work/calls"
  unshare --mount --propagation private sh -eu -c '
    mount -t tmpfs norv-run /run
    mkdir -p /run/systemd/system
    mount -t tmpfs norv-libexec /usr/libexec
    printf "#!/bin/sh\necho \"daemon \$*\" >>\"%s\"\n" "$1" >/usr/libexec/com.brindlelabs.norv.daemon
    chmod 755 /usr/libexec/com.brindlelabs.norv.daemon
    bin=$2
    shift 2
    PATH="$bin:$PATH" DPKG_MAINTSCRIPT_PACKAGE=norv DPKG_MAINTSCRIPT_NAME="$(basename "$1")" "$@" >/dev/null
  ' sh "$work/calls" "$work/bin" "$@"
  cat "$work/calls"
}

failed=0
expect() {
  name=$1
  shift
  actual=$(run "$@")
  expected=$(cat)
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
expect "first install: the units recorded, nothing enabled or started" "$c/postinst" configure <<'CALLS'
deb-systemd-helper debian-installed com.brindlelabs.norv.daemon.service
deb-systemd-helper update-state com.brindlelabs.norv.daemon.service
deb-systemd-helper --user debian-installed com.brindlelabs.norv.agent.service
deb-systemd-helper --user update-state com.brindlelabs.norv.agent.service
systemctl --system daemon-reload
CALLS
expect "upgrade: the daemon restarted only if it runs" "$c/postinst" configure 0.0.9 <<'CALLS'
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
expect "purge: the enable links of both units removed" "$c/postrm" purge <<'CALLS'
deb-systemd-helper purge com.brindlelabs.norv.daemon.service
deb-systemd-helper --user purge com.brindlelabs.norv.agent.service
CALLS
[ "$failed" -eq 0 ] && echo "maintainer scripts: 6 actions as expected"
exit "$failed"
