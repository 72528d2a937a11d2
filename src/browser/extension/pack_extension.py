"""Packs the extension: a zip for Firefox (.xpi) and a signed CRX3 file for Chromium.

usage: pack_extension.py identity KEY          prints the extension id and its public key (base64)
       pack_extension.py pack KEY DIR XPI CRX  packs the files of DIR

Standard library only, with the openssl command for the key work.
"""

import base64
import hashlib
import io
import pathlib
import struct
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


def field(number, payload):
    # A length-delimited protobuf field.
    def varint(value):
        encoded = bytearray()
        while True:
            byte = value & 0x7F
            value >>= 7
            encoded.append(byte | (0x80 if value else 0))
            if not value:
                return bytes(encoded)
    return varint(number << 3 | 2) + varint(len(payload)) + payload


def crx3(key, der, archive):
    signed_data = field(1, hashlib.sha256(der).digest()[:16])
    message = b"CRX3 SignedData\x00" + struct.pack("<I", len(signed_data)) + signed_data + archive
    signature = subprocess.run(["openssl", "dgst", "-sha256", "-sign", key], input=message,
                               capture_output=True, check=True).stdout
    header = field(2, field(1, der) + field(2, signature)) + field(10000, signed_data)
    return b"Cr24" + struct.pack("<II", 3, len(header)) + header + archive


def main(argv):
    if len(argv) == 3 and argv[1] == "identity":
        der = public_key(argv[2])
        print(extension_id(der), base64.b64encode(der).decode())
        return 0
    if len(argv) == 6 and argv[1] == "pack":
        key, folder, xpi, crx = argv[2:]
        der = public_key(key)
        archive = zipped(folder)
        pathlib.Path(xpi).write_bytes(archive)
        pathlib.Path(crx).write_bytes(crx3(key, der, archive))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
