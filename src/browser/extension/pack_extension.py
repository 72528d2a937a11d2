"""The extension's identity in Chromium, its files zipped for Firefox (.xpi), and signed for
Chromium's policy install (.crx, CRX3) with an update manifest beside it.

usage: pack_extension.py identity KEY            prints the id and public key (base64) of KEY,
                                                 a public or a private key (PEM)
       pack_extension.py pack DIR XPI            zips the files of DIR
       pack_extension.py firefox DIR OUT         copies DIR to OUT with Firefox's own manifest
       pack_extension.py crx DIR KEY CRX         signs the files of DIR with the private KEY
       pack_extension.py newkey KEY              writes a new private key (when KEY is missing)
       pack_extension.py keptkey                 prints the builder's own key, made once and kept
                                                 in ${XDG_DATA_HOME:-~/.local/share}/com.brindlelabs.norv-build
       pack_extension.py updates ID VERSION CRX_URL XML

Standard library only, with the openssl command for the key.
"""

import base64
import hashlib
import io
import json
import os
import pathlib
import struct
import subprocess
import sys
import zipfile


def public_key(key):
    text = pathlib.Path(key).read_text()
    public = ["-pubin"] if "PUBLIC KEY" in text else []
    return subprocess.run(["openssl", "pkey", *public, "-in", key, "-pubout", "-outform", "DER"],
                          capture_output=True, check=True).stdout


def field(number, data):
    # A length-delimited protobuf field.
    def varint(value):
        out = bytearray()
        while True:
            byte = value & 0x7F
            value >>= 7
            out.append(byte | (0x80 if value else 0))
            if not value:
                return bytes(out)
    return varint(number << 3 | 2) + varint(len(data)) + data


def crx(folder, key):
    archive = zipped(folder)
    der = public_key(key)
    signed_data = field(1, hashlib.sha256(der).digest()[:16])
    message = b"CRX3 SignedData\x00" + struct.pack("<I", len(signed_data)) + signed_data + archive
    signature = subprocess.run(["openssl", "dgst", "-sha256", "-sign", key], input=message,
                               capture_output=True, check=True).stdout
    header = field(2, field(1, der) + field(2, signature)) + field(10000, signed_data)
    return b"Cr24" + struct.pack("<II", 3, len(header)) + header + archive


UPDATES = """<?xml version='1.0' encoding='UTF-8'?>
<gupdate xmlns='http://www.google.com/update2/response' protocol='2.0'>
  <app appid='{id}'>
    <updatecheck codebase='{crx}' version='{version}' />
  </app>
</gupdate>
"""


def extension_id(der):
    # The first 16 bytes of the key's SHA-256, one letter a-p per half byte.
    return "".join(chr(ord("a") + int(c, 16)) for c in hashlib.sha256(der).hexdigest()[:32])


def zipped(folder):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as archive:
        for path in sorted(p for p in pathlib.Path(folder).rglob("*") if p.is_file()):
            # A fixed date keeps the package the same from build to build.
            info = zipfile.ZipInfo(path.relative_to(folder).as_posix(), date_time=(1980, 1, 1, 0, 0, 0))
            info.external_attr = 0o644 << 16
            archive.writestr(info, path.read_bytes(), zipfile.ZIP_DEFLATED)
    return out.getvalue()


def for_firefox(manifest):
    """Firefox's form of the manifest: Manifest V2, whose host access Firefox grants at install
    wherever the add-on comes from. A Manifest V3 add-on's host access is the user's to grant in
    a profile that existed before Norv, and until then its request rules block nothing."""
    firefox = dict(manifest)
    firefox["manifest_version"] = 2
    # Firefox answers the blocked hosts' requests from the script, which holds each one meanwhile.
    firefox["permissions"] = (
        manifest["permissions"] + ["webRequest", "webRequestBlocking"] + manifest.get("host_permissions", []))
    firefox.pop("host_permissions", None)
    # Chromium's id; Firefox names the add-on by its gecko id.
    firefox.pop("key", None)
    # Chromium's own: an instance for its Incognito windows, so they may show the blocking page.
    # Firefox runs one instance for all windows and shows the page in private ones as it is.
    firefox.pop("incognito", None)
    firefox["background"] = {"scripts": manifest["background"]["scripts"]}
    firefox["web_accessible_resources"] = [
        resource for entry in manifest.get("web_accessible_resources", []) for resource in entry["resources"]]
    return firefox


def copy_for_firefox(folder, out):
    out = pathlib.Path(out)
    for path in sorted(p for p in pathlib.Path(folder).rglob("*") if p.is_file()):
        target = out / path.relative_to(folder)
        target.parent.mkdir(parents=True, exist_ok=True)
        if path.relative_to(folder).as_posix() == "manifest.json":
            target.write_text(json.dumps(for_firefox(json.loads(path.read_text())), indent=2) + "\n")
        else:
            target.write_bytes(path.read_bytes())


def kept_key():
    """The key every build of this user signs with when no release key is given: Chromium names
    the extension after it, so each package built here keeps the id of the one before."""
    # A package build runs with a home of its own: NORV_BUILD_KEY_FOLDER names the builder's folder.
    data = os.environ.get("XDG_DATA_HOME") or os.path.join(os.path.expanduser("~"), ".local", "share")
    folder = pathlib.Path(os.environ.get("NORV_BUILD_KEY_FOLDER") or pathlib.Path(data) / "com.brindlelabs.norv-build")
    key = folder / "extension-signing-key.pem"
    if key.exists():
        return key
    folder.mkdir(mode=0o700, parents=True, exist_ok=True)
    made = folder / f".extension-signing-key.pem.{os.getpid()}"
    old_mask = os.umask(0o077)
    try:
        subprocess.run(["openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048",
                        "-out", str(made)], capture_output=True, check=True)
    finally:
        os.umask(old_mask)
    # Another build made one meanwhile: that one stays.
    try:
        os.link(made, key)
    except FileExistsError:
        pass
    made.unlink()
    return key


def main(argv):
    if len(argv) == 3 and argv[1] == "identity":
        der = public_key(argv[2])
        print(extension_id(der), base64.b64encode(der).decode())
        return 0
    if len(argv) == 4 and argv[1] == "pack":
        folder, xpi = argv[2:]
        pathlib.Path(xpi).write_bytes(zipped(folder))
        return 0
    if len(argv) == 4 and argv[1] == "firefox":
        copy_for_firefox(*argv[2:])
        return 0
    if len(argv) == 5 and argv[1] == "crx":
        folder, key, out = argv[2:]
        pathlib.Path(out).write_bytes(crx(folder, key))
        return 0
    if len(argv) == 3 and argv[1] == "newkey":
        if not pathlib.Path(argv[2]).exists():
            subprocess.run(["openssl", "genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048",
                            "-out", argv[2]], capture_output=True, check=True)
        return 0
    if len(argv) == 2 and argv[1] == "keptkey":
        print(kept_key())
        return 0
    if len(argv) == 6 and argv[1] == "updates":
        ident, version, url, out = argv[2:]
        pathlib.Path(out).write_text(UPDATES.format(id=ident, version=version, crx=url))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
