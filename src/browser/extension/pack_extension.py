"""The extension's identity in Chromium, and its files zipped for Firefox (.xpi).

usage: pack_extension.py identity KEY  prints the extension id and its public key (base64)
       pack_extension.py pack DIR XPI  zips the files of DIR

Standard library only, with the openssl command for the key.
"""

import base64
import hashlib
import io
import pathlib
import subprocess
import sys
import zipfile


def public_key(key):
    return subprocess.run(["openssl", "pkey", "-in", key, "-pubout", "-outform", "DER"],
                          capture_output=True, check=True).stdout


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


def main(argv):
    if len(argv) == 3 and argv[1] == "identity":
        der = public_key(argv[2])
        print(extension_id(der), base64.b64encode(der).decode())
        return 0
    if len(argv) == 4 and argv[1] == "pack":
        folder, xpi = argv[2:]
        pathlib.Path(xpi).write_bytes(zipped(folder))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
