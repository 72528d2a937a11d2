#!/bin/sh
# Checks the packages `scripts/source-package.sh OUT_DIR` built as a Debian maintainer would: their
# files are exactly what the install rules and debhelper install, the programs stripped (symbols in
# norv-dbgsym, by build id), the control fields and policy files, lintian, the daemon's unit
# (verified, sandboxed), and that the packaged daemon's clear mode (what removal runs) lifts a block
# in a temporary root. Runs where the packages were built (the Debian 13 tree in CI).
# usage: check_deb.sh OUT_DIR
set -eu
out=$1
prefix=/usr
# Debian 12's debhelper handles system units in /lib/systemd/system alone, where debian/rules puts
# the daemon's; later ones below /usr.
if dpkg --compare-versions "$(dpkg-query -Wf '${Version}' debhelper)" lt 13.11.6~; then
  system_units=/lib/systemd/system
else
  system_units=$prefix/lib/systemd/system
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}
# one PATTERN: the one file of OUT_DIR that matches (a leftover of another build would be checked
# in its place).
one() {
  set -- "$out"/$1
  [ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: not one $(basename "$1") in $out: $*" >&2; exit 1; }
  echo "$1"
}
deb=$(one 'norv_*.deb')
dbgsym=$(one 'norv-dbgsym_*.deb')
models_deb=$(one 'norv-models_*_all.deb')
# The model the build made, where dpkg-buildpackage left its build folder: the package must hold it,
# byte for byte.
model=$(ls "$out"/norv-*/obj-*/share/com.brindlelabs.norv/models/MoveNetSinglePoseThunder.onnx 2>/dev/null | head -n 1 || true)

# Files: what the install rules install, the programs where the units name them.
dpkg -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$work/listed"
sed "/^$/d" <<LIST | sort >"$work/expected"
/etc/chromium/native-messaging-hosts/com.brindlelabs.norv.browser.json
/etc/opt/chrome/native-messaging-hosts/com.brindlelabs.norv.browser.json
/etc/chromium/policies/managed/com.brindlelabs.norv.json
/usr/share/mozilla/extensions/{ec8030f7-c20a-464f-9b0e-13a3a9e97384}/tabs@norv.brindlelabs.com
/usr/lib/mozilla/native-messaging-hosts/com.brindlelabs.norv.browser.json
$prefix/libexec/com.brindlelabs.norv.browser
$prefix/share/com.brindlelabs.norv/browser/extension/background.js
$prefix/share/com.brindlelabs.norv/browser/extension/blocking-page.html
$prefix/share/com.brindlelabs.norv/browser/extension/blocking-page.js
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/ar/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/de/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/en/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/es/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/fr/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/it/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/ja/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/nl/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/pl/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/pt_BR/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/ru/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/tr/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/uk/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/_locales/zh_CN/messages.json
$prefix/share/com.brindlelabs.norv/browser/extension/manifest.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/background.js
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/blocking-page.html
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/blocking-page.js
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/ar/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/de/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/en/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/es/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/fr/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/it/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/ja/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/nl/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/pl/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/pt_BR/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/ru/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/tr/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/uk/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/_locales/zh_CN/messages.json
$prefix/share/com.brindlelabs.norv/browser/firefox-extension/manifest.json
$prefix/share/com.brindlelabs.norv/browser/norv.xpi
$prefix/share/com.brindlelabs.norv/browser/norv.crx
$prefix/share/com.brindlelabs.norv/browser/updates.xml
$prefix/share/com.brindlelabs.norv/browser/chromium/com.brindlelabs.norv.json
$prefix/share/com.brindlelabs.norv/browser/chromium/com.brindlelabs.norv.browser.json
$prefix/bin/Norv
$prefix/bin/norv
$prefix/share/man/man1/Norv.1.gz
$prefix/share/man/man1/com.brindlelabs.norv.agent.1.gz
$prefix/share/man/man1/com.brindlelabs.norv.browser.1.gz
$prefix/share/man/man1/norv.1.gz
$prefix/share/man/man8/com.brindlelabs.norv.daemon.8.gz
$prefix/share/metainfo/com.brindlelabs.norv.metainfo.xml
$prefix/share/icons/hicolor/16x16/apps/com.brindlelabs.norv.png
$prefix/share/icons/hicolor/22x22/apps/com.brindlelabs.norv.png
$prefix/share/icons/hicolor/24x24/apps/com.brindlelabs.norv.png
$prefix/share/icons/hicolor/32x32/apps/com.brindlelabs.norv.png
$prefix/share/icons/hicolor/48x48/apps/com.brindlelabs.norv.png
$prefix/share/icons/hicolor/64x64/apps/com.brindlelabs.norv.png
$prefix/share/icons/hicolor/128x128/apps/com.brindlelabs.norv.png
$prefix/share/icons/hicolor/256x256/apps/com.brindlelabs.norv.png
$system_units/com.brindlelabs.norv.daemon.service
$prefix/lib/systemd/user/com.brindlelabs.norv.agent.service
$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/com.brindlelabs.norv/libnorv_history_charts.so
$prefix/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/com.brindlelabs.norv/libnorv_vision.so
$prefix/libexec/com.brindlelabs.norv.agent
$prefix/libexec/com.brindlelabs.norv.daemon
$prefix/share/applications/com.brindlelabs.norv.desktop
$prefix/share/com.brindlelabs.norv/autostart/com.brindlelabs.norv.agent.desktop
$prefix/share/doc/norv/README.md
$prefix/share/doc/norv/changelog.Debian.gz
$prefix/share/doc/norv/copyright
$prefix/share/icons/hicolor/scalable/apps/com.brindlelabs.norv.svg
$prefix/share/icons/hicolor/symbolic/apps/com.brindlelabs.norv-symbolic.svg
$prefix/share/lintian/overrides/norv
LIST
diff -u "$work/expected" "$work/listed" || fail "the package's files differ from the install rules' (- expected, + in the package)"
root=$work/root
dpkg-deb -x "$deb" "$root"

# The model: in norv-models, the same for every architecture, which norv depends on at its version.
dpkg -c "$models_deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$work/models-listed"
sed "/^$/d" <<LIST | sort >"$work/models-expected"
$prefix/share/com.brindlelabs.norv/models/README
$prefix/share/com.brindlelabs.norv/models/MoveNetSinglePoseThunder.onnx
$prefix/share/doc/norv-models/changelog.Debian.gz
$prefix/share/doc/norv-models/copyright
$prefix/share/lintian/overrides/norv-models
LIST
diff -u "$work/models-expected" "$work/models-listed" || fail "norv-models' files differ from the install rules'"
[ "$(dpkg-deb -f "$models_deb" Architecture)" = all ] || fail "norv-models is not Architecture: all"
[ "$(dpkg-deb -f "$models_deb" Version)" = "$(dpkg-deb -f "$deb" Version)" ] || fail "norv-models' version is not norv's"
[ -z "$(dpkg-deb -f "$models_deb" Depends)" ] || fail "norv-models depends on something"
dpkg-deb -x "$models_deb" "$root"
[ -s "$root$prefix/share/com.brindlelabs.norv/models/MoveNetSinglePoseThunder.onnx" ] || fail "the packaged keypoint model is empty"
if [ -n "$model" ]; then
  cmp -s "$model" "$root$prefix/share/com.brindlelabs.norv/models/MoveNetSinglePoseThunder.onnx" ||
    fail "the packaged keypoint model is not the one the build made"
fi
grep -q "^ExecStart=$prefix/libexec/com.brindlelabs.norv.daemon$" "$root$system_units/com.brindlelabs.norv.daemon.service" ||
  fail "the daemon's unit does not name the installed daemon"
# The unit's documentation is a file of the package, by that name (dh_compress would gzip it).
documentation=$(sed -n 's|^Documentation=file:||p' "$root$system_units/com.brindlelabs.norv.daemon.service")
[ -n "$documentation" ] || fail "the daemon's unit names no documentation"
for file in $documentation; do
  [ -f "$root$file" ] || fail "the daemon's unit names $file, which the package does not hold"
done
grep -q "^Exec=\"$prefix/bin/norv\"$" "$root$prefix/share/applications/com.brindlelabs.norv.desktop" ||
  fail "the desktop entry does not name the installed app"
# Windows group with their launcher: the class Qt gives them is the application's name.
grep -qx 'StartupWMClass=Norv' "$root$prefix/share/applications/com.brindlelabs.norv.desktop" ||
  fail "the desktop entry has no StartupWMClass"
# Norv, the program's earlier name, still starts it.
[ "$(readlink "$root$prefix/bin/Norv")" = norv ] || fail "$prefix/bin/Norv is not a link to norv"
[ "$(readlink "$root$prefix/share/man/man1/Norv.1.gz")" = norv.1.gz ] || fail "Norv's man page is not norv's"

# Software centres list the app: valid AppStream metadata, launched by the packaged desktop entry.
metainfo=$root$prefix/share/metainfo/com.brindlelabs.norv.metainfo.xml
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }
fi
grep -q '<launchable type="desktop-id">com.brindlelabs.norv.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not name the desktop entry"
# A man page for each program, which man reads without a warning; the daemon's names its options.
for page in man1/norv.1.gz man1/com.brindlelabs.norv.agent.1.gz man1/com.brindlelabs.norv.browser.1.gz \
  man8/com.brindlelabs.norv.daemon.8.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$root$prefix/share/man/$page" \
    >/dev/null 2>"$work/man.log" || fail "man cannot read $page"
  [ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "$page has formatting warnings"; }
done
for option in --clear --root --console-user; do
  zcat "$root$prefix/share/man/man8/com.brindlelabs.norv.daemon.8.gz" | grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" ||
    fail "the daemon's man page does not describe $option"
done
# The icons: square PNGs of their folder's size.
for size in 16 22 24 32 48 64 128 256; do
  png=$root$prefix/share/icons/hicolor/${size}x${size}/apps/com.brindlelabs.norv.png
  dimensions=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dimensions" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dimensions"
done
# Copyright: the libraries compiled in, each named with its licence, whose text is there; the model's
# package carries the same file.
copyright=$root$prefix/share/doc/norv/copyright
for library in nlohmann-json3-dev qcoro-qt6-dev libonnx-dev; do
  grep -q "($library;" "$copyright" || fail "the copyright file does not name $library"
done
for license in Expat Apache-2.0; do
  grep -q "^License: $license$" "$copyright" || fail "the copyright file lacks the $license text"
done
grep -q '^Files: models/\*$' "$copyright" || fail "the copyright file has no paragraph for the model"
cmp -s "$copyright" "$root$prefix/share/doc/norv-models/copyright" || fail "norv-models' copyright is not norv's"
# The changelog: kept with dch, its newest entry is this version.
for package in norv norv-models; do
  zcat "$root$prefix/share/doc/$package/changelog.Debian.gz" >"$work/changelog"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] ||
    fail "$package's changelog's newest entry is not the package's version"
done
if command -v desktop-file-validate >/dev/null; then
  for entry in applications/com.brindlelabs.norv.desktop com.brindlelabs.norv/autostart/com.brindlelabs.norv.agent.desktop; do
    desktop-file-validate "$root$prefix/share/$entry" || fail "$entry is not a valid desktop entry"
  done
fi
# Nothing of Norv's stays in a browser after `apt remove`: what the browsers read under /etc are
# links into the package's own folder, which dpkg removes with it (a conffile it would keep, and
# a kept policy would go on installing the extension). No file is a conffile, and no maintainer
# script has to delete a browser's file.
in_root() { # PATH: the file a packaged path leads to, inside the unpacked package
  if [ -L "$root$1" ]; then
    target=$(readlink "$root$1")
    case $target in /*) echo "$root$target" ;; *) echo "$(dirname "$root$1")/$target" ;; esac
  else
    echo "$root$1"
  fi
}
for link in /etc/chromium/policies/managed/com.brindlelabs.norv.json \
  /etc/chromium/native-messaging-hosts/com.brindlelabs.norv.browser.json \
  /etc/opt/chrome/native-messaging-hosts/com.brindlelabs.norv.browser.json; do
  [ -L "$root$link" ] || fail "$link is a file, which apt remove would keep; it must be a link"
  case $(readlink "$root$link") in "$prefix/share/com.brindlelabs.norv/browser/chromium/"*) ;;
    *) fail "$link does not lead into the package's folder: $(readlink "$root$link")" ;; esac
  [ -f "$(in_root "$link")" ] || fail "$link leads to no file of the package"
done
# The host manifests name the installed host.
for manifest in /etc/chromium /etc/opt/chrome /usr/lib/mozilla; do
  grep -q "\"path\": \"$prefix/libexec/com.brindlelabs.norv.browser\"" \
    "$(in_root "$manifest/native-messaging-hosts/com.brindlelabs.norv.browser.json")" || fail "$manifest's host manifest"
done
# Chromium's policy installs the signed extension from the update manifest beside it.
grep -q "\"update_url\": \"file://$prefix/share/com.brindlelabs.norv/browser/updates.xml\"" \
  "$(in_root /etc/chromium/policies/managed/com.brindlelabs.norv.json)" || fail "Chromium's policy names no update manifest"
grep -q "codebase='file://$prefix/share/com.brindlelabs.norv/browser/norv.crx'" \
  "$root$prefix/share/com.brindlelabs.norv/browser/updates.xml" || fail "the update manifest names no .crx"
# Firefox's system folder links the unpacked extension, as Debian's webext packages do.
for link in "usr/share/mozilla/extensions/{ec8030f7-c20a-464f-9b0e-13a3a9e97384}/tabs@norv.brindlelabs.com"; do
  [ -L "$root/$link" ] && [ -f "$root/$link/manifest.json" ] || fail "$link does not lead to the extension"
  # Manifest V2: Firefox grants its host access at install, also in a profile made before.
  grep -q '"manifest_version": 2' "$root/$link/manifest.json" || fail "$link leads to no Firefox form"
  case $(readlink "$root/$link") in /*) fail "$link is an absolute link" ;; esac
done

# Programs: stripped, hardened, their debug information in the -dbgsym package.
for program in bin/norv libexec/com.brindlelabs.norv.agent libexec/com.brindlelabs.norv.daemon libexec/com.brindlelabs.norv.browser; do
  sections=$(readelf -S --wide "$root$prefix/$program")
  case $sections in *.debug_info* | *" .symtab "*) fail "$program is not stripped" ;; esac
  readelf -d "$root$prefix/$program" | grep -q BIND_NOW || fail "$program is not linked with -z now"
  readelf -l "$root$prefix/$program" | grep -q GNU_RELRO || fail "$program is not linked with -z relro"
  case $sections in *" .comment "*) fail "$program keeps its .comment section" ;; esac
  ! strings "$root$prefix/$program" | grep -qi occured || fail "$program says \"occured\""
done
# Each ELF file's symbols are in norv-dbgsym under its build id, at norv's version.
dpkg -c "$dbgsym" | awk '{print $6}' >"$work/debug-files"
for program in bin/norv libexec/com.brindlelabs.norv.agent libexec/com.brindlelabs.norv.daemon libexec/com.brindlelabs.norv.browser \
  "lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/com.brindlelabs.norv/libnorv_vision.so" \
  "lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/com.brindlelabs.norv/libnorv_history_charts.so"; do
  id=$(readelf -n "$root$prefix/$program" | sed -n 's/^ *Build ID: *\([0-9a-f]*\)$/\1/p')
  [ -n "$id" ] || fail "$program has no build id"
  rest=${id#??}
  grep -qx "\./usr/lib/debug/\.build-id/${id%"$rest"}/$rest\.debug" "$work/debug-files" ||
    fail "norv-dbgsym holds no symbols for $program (build id $id)"
done
[ "$(dpkg-deb -f "$dbgsym" Version)" = "$(dpkg-deb -f "$deb" Version)" ] || fail "norv-dbgsym's version is not norv's"
dpkg-deb -f "$dbgsym" Depends | grep -qx "norv (= $(dpkg-deb -f "$deb" Version))" || fail "norv-dbgsym does not depend on norv at its version"

# Control: runtime data and services the app needs beyond its libraries, and no enabling.
dpkg-deb -e "$deb" "$work/control"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in opencv-data gstreamer1.0-plugins-good fonts-inter polkitd systemd nftables; do
  echo "$depends" | tr ',' '\n' | grep -q "^ *$needed\( \|$\)" || fail "Depends lacks $needed: $depends"
done
echo "$depends" | tr ',' '\n' | grep -qx " *norv-models (= $(dpkg-deb -f "$deb" Version))" ||
  fail "Depends lacks norv-models at norv's version: $depends"
# Nothing recommended brings a desktop in: the tray extension is only suggested (the app names it
# where no status area runs).
recommends=$(dpkg-deb -f "$deb" Recommends)
for desktop in gnome-shell plasma-workspace xfce4-panel lxqt-panel mate-panel cinnamon budgie; do
  case $recommends in *"$desktop"*) fail "Recommends names $desktop: $recommends" ;; esac
done
dpkg-deb -f "$deb" Suggests | grep -q gnome-shell-extension-appindicator || fail "Suggests lacks the tray extension"
dpkg-deb -f "$deb" Suggests | grep -q fonts-noto-cjk || fail "Suggests lacks the Chinese and Japanese fonts"
dpkg-deb -f "$deb" Description | sed -n 2p | grep -q . || fail "no extended description"
for script in postinst prerm postrm; do
  [ -x "$work/control/$script" ] || fail "no executable $script"
done
for script in preinst postinst prerm postrm; do
  [ ! -e "$work/control/$script" ] || sh -n "$work/control/$script" || fail "$script does not parse"
done
if grep -Eq 'deb-systemd-invoke (start|restart)|systemctl( --[a-z]+)* (enable|start)' "$work/control/postinst"; then
  fail "postinst enables or starts a unit"
fi
# An upgrade never stops the daemon for good: debhelper's stop before the unpack comes without a
# start after it when the package starts nothing.
[ ! -e "$work/control/preinst" ] || ! grep -q 'deb-systemd-invoke stop' "$work/control/preinst" ||
  fail "preinst stops the daemon on upgrade, and nothing starts it again"
grep -q "^daemon=\$root'$prefix/libexec/com.brindlelabs.norv.daemon'$" "$work/control/prerm" ||
  fail "prerm does not lift the blocks with the installed daemon"
[ ! -s "$work/control/conffiles" ] || { cat "$work/control/conffiles"; fail "the package has conffiles, which apt remove keeps"; }
for entry in $(grep '^/etc/' "$work/listed"); do
  [ -L "$root$entry" ] || fail "$entry is a file under /etc: apt remove would keep it"
done
for script in prerm postrm; do
  ! grep -Eq '/etc/(chromium|opt/chrome)|mozilla' "$work/control/$script" || fail "$script deletes a browser's file by hand"
done
gzip -t "$root$prefix/share/doc/norv/changelog.Debian.gz" || fail "the changelog is not gzip"

# The daemon's unit: systemd accepts it, and its sandbox scores 4.0 or better ("OK").
if command -v systemd-analyze >/dev/null; then
  unit=$root$system_units/com.brindlelabs.norv.daemon.service
  # verify wants the programs a unit names: this copy names the packaged daemon.
  mkdir "$work/unit"
  sed "s|^ExecStart=$prefix/|ExecStart=$root$prefix/|" "$unit" >"$work/unit/com.brindlelabs.norv.daemon.service"
  SYSTEMD_LOG_COLOR=0 systemd-analyze verify "$work/unit/com.brindlelabs.norv.daemon.service" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log"; fail "systemd-analyze verify"; }
  [ ! -s "$work/verify.log" ] || { cat "$work/verify.log"; fail "systemd-analyze verify warns"; }
  score=$(systemd-analyze security --offline=true "$unit" 2>&1 | sed -n 's/.*Overall exposure level for .*: \([0-9.]*\) .*/\1/p')
  [ -n "$score" ] || fail "no exposure level from systemd-analyze security"
  awk -v s="$score" 'BEGIN { exit !(s <= 4.0) }' || fail "the daemon's unit scores $score, above 4.0"
  echo "daemon unit exposure: $score"
fi

# Removal's clear mode, as the packaged (stripped) daemon runs it: a temporary root with a
# blocked hosts file, its backup, and an nft that records the table it is given.
t=$work/clear-root
mkdir -p "$t/etc" "$t/usr/sbin" "$t/run"
printf '127.0.0.1\tlocalhost\n# the user own line\n10.0.0.2 nas.home\n' >"$t/etc/hosts.norv.backup"
{
  cat "$t/etc/hosts.norv.backup"
  printf '\n# Norv Block Start\n0.0.0.0\tblocked.example\n::\tblocked.example\n# Norv Block End\n'
} >"$t/etc/hosts"
printf '#!/bin/sh\ncat >>"%s/nft.calls"\n' "$t" >"$t/usr/sbin/nft"
chmod 755 "$t/usr/sbin/nft"
"$root$prefix/libexec/com.brindlelabs.norv.daemon" --clear --root "$t" >"$work/clear.log" 2>&1 ||
  { cat "$work/clear.log"; fail "--clear failed"; }
cmp "$t/etc/hosts" "$t/etc/hosts.norv.backup" 2>/dev/null && fail "the backup was left behind"
printf '127.0.0.1\tlocalhost\n# the user own line\n10.0.0.2 nas.home\n' | cmp - "$t/etc/hosts" || fail "--clear left more than the user's lines"
[ ! -e "$t/etc/hosts.norv.backup" ] || fail "the backup was left behind"
grep -qx 'delete table inet norv' "$t/nft.calls" || fail "--clear did not remove the nftables table"

# lintian, where it is installed: no error and no warning (each override says why).
if command -v lintian >/dev/null; then
  lintian --pedantic "$deb" "$models_deb" "$dbgsym" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  if grep -q '^[EW]: ' "$work/lintian.log"; then fail "lintian reports errors or warnings"; fi
  ! grep -q 'arch-dep-package-has-big-usr-share' "$work/lintian.log" || fail "norv's /usr/share is big for an architecture-dependent package"
fi

echo "package files: $(wc -l <"$work/listed")"
echo "package size: $(($(stat -c %s "$deb") / 1024)) KiB ($(basename "$deb")); installed size: $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "debug symbols: $(($(stat -c %s "$dbgsym") / 1024)) KiB ($(basename "$dbgsym"))"
echo "models: $(($(stat -c %s "$models_deb") / 1024)) KiB ($(basename "$models_deb")); installed size: $(dpkg-deb -f "$models_deb" Installed-Size) KiB"
