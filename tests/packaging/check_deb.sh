#!/bin/sh
# Builds the Debian package from this build folder and checks that it holds exactly what the
# install rules install: every installed file, with the programs where the units name them.
# usage: check_deb.sh BUILD_DIR PREFIX
set -eu
build=$1
prefix=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# Library dependencies are worked out for a release package; the file list does not need them.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)
dpkg -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$out/listed"
# The browser extension's id, fixed by its packing key, names Chromium's external extension entry.
extension_id=$(basename "$(ls "$build"/src/browser/packaging-install/*.json)" .json)
cat >"$out/expected" <<LIST
/etc/chromium/native-messaging-hosts/com.brindlelabs.norv.browser.json
/etc/opt/chrome/native-messaging-hosts/com.brindlelabs.norv.browser.json
/usr/lib/chromium/extensions/$extension_id.json
/usr/lib/mozilla/native-messaging-hosts/com.brindlelabs.norv.browser.json
$prefix/libexec/com.brindlelabs.norv.browser
$prefix/share/com.brindlelabs.norv/browser/extension/background.js
$prefix/share/com.brindlelabs.norv/browser/extension/blocking-page.html
$prefix/share/com.brindlelabs.norv/browser/extension/manifest.json
$prefix/share/com.brindlelabs.norv/browser/norv.crx
$prefix/share/com.brindlelabs.norv/browser/norv.xpi
$prefix/bin/Norv
$prefix/lib/systemd/system/com.brindlelabs.norv.daemon.service
$prefix/lib/systemd/user/com.brindlelabs.norv.agent.service
$prefix/libexec/com.brindlelabs.norv.agent
$prefix/libexec/com.brindlelabs.norv.daemon
$prefix/share/applications/com.brindlelabs.norv.desktop
$prefix/share/com.brindlelabs.norv/autostart/com.brindlelabs.norv.agent.desktop
$prefix/share/icons/hicolor/scalable/apps/com.brindlelabs.norv.svg
LIST
sort -o "$out/expected" "$out/expected"
if ! diff -u "$out/expected" "$out/listed"; then
  echo "the package's files differ from the install rules' (- expected, + in the package)"
  exit 1
fi
# The units and entries name the installed programs, and the package enables no service.
dpkg-deb -x "$deb" "$out/root"
grep -q "^ExecStart=$prefix/libexec/com.brindlelabs.norv.daemon" "$out/root$prefix/lib/systemd/system/com.brindlelabs.norv.daemon.service"
grep -q "^Exec=\"$prefix/bin/Norv\"" "$out/root$prefix/share/applications/com.brindlelabs.norv.desktop"
# The host manifests name the installed host; Chromium's entry names the installed extension.
for manifest in etc/chromium etc/opt/chrome usr/lib/mozilla; do
  grep -q "\"path\": \"$prefix/libexec/com.brindlelabs.norv.browser\"" \
    "$out/root/$manifest/native-messaging-hosts/com.brindlelabs.norv.browser.json"
done
grep -q "\"external_crx\": \"$prefix/share/com.brindlelabs.norv/browser/norv.crx\"" \
  "$out/root/usr/lib/chromium/extensions/$extension_id.json"
if dpkg-deb -e "$deb" "$out/control" && ls "$out/control" | grep -q 'inst\|rm'; then
  echo "the package has maintainer scripts: it must not enable or start anything"
  exit 1
fi
echo "package files: $(wc -l <"$out/listed")"
