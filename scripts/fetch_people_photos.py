#!/usr/bin/python3
"""Fetches the photographs of people that the posture tests run the keypoint model on, from the
Debian packages that ship them, into ${XDG_CACHE_HOME:-~/.cache}/norv-photos (never committed),
each checked against the sha256 pinned here. Photos of an installed package are read in place.

  fetch_people_photos.py            fetches what is missing, prints the folder
  fetch_people_photos.py --list     prints name, package, path and licence of each photo

Never fails: a photo that cannot be had is named on stderr, and the tests that need it skip. The
packages come through apt-get download (apt's own sources and proxy), are unpacked with dpkg-deb
in a temporary folder, and only the photo is kept.
"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile

# name: (package, path in the package, licence, sha256)
PHOTOS = {
    "astronaut.png": ("python3-skimage", "/usr/lib/python3/dist-packages/skimage/data/astronaut.png",
                      "public domain (NASA; scikit-image's data notes)",
                      "88431cd9653ccd539741b555fb0a46b61558b301d4110412b5bc28b5e3ea6cb5"),
    "camera.png": ("python3-skimage", "/usr/lib/python3/dist-packages/skimage/data/camera.png",
                   "CC0 (Lav Varshney; scikit-image's data notes)",
                   "b0793d2adda0fa6ae899c03989482bff9a42d3d5690fc7e3648f2795d730c23a"),
    "grace_hopper.jpg": ("python-matplotlib-data", "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg",
                         "public domain (U.S. Navy photograph; matplotlib's sample data)",
                         "a8ca6d734765703b09728ab47fe59f473d93ae3967fc24c7c0288c3c7adb7130"),
    "messi5.jpg": ("opencv-doc", "/usr/share/doc/opencv-doc/examples/data/messi5.jpg",
                   "OpenCV's sample data (BSD-3-Clause / Apache-2.0, Debian's opencv copyright)",
                   "1d570e49654e84c7a943918537bd9e5e1ef82920152e147c834006e235be97c9"),
    "basketball1.png": ("opencv-doc", "/usr/share/doc/opencv-doc/examples/data/basketball1.png",
                        "OpenCV's sample data (BSD-3-Clause / Apache-2.0, Debian's opencv copyright)",
                        "ba06f6701f7260998b430c39b6557f775497e6ce7b1a74f0b7ea6af371bf54a6"),
    "basketball2.png": ("opencv-doc", "/usr/share/doc/opencv-doc/examples/data/basketball2.png",
                        "OpenCV's sample data (BSD-3-Clause / Apache-2.0, Debian's opencv copyright)",
                        "b3047772e0dc6c9d83c26f64894ca1a897f799f855c5574ac24b2ef934c2978e"),
}
TIMEOUT = 120


def cache_folder():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "norv-photos")


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def matches(path, digest):
    return os.path.isfile(path) and sha256(path) == digest


def fetch_package(package, members, folder):
    """Unpacks `members` of `package` into `folder`; returns the names it could not get."""
    missing = []
    with tempfile.TemporaryDirectory() as work:
        try:
            subprocess.run(["apt-get", "download", package], cwd=work, check=True, capture_output=True,
                           timeout=TIMEOUT)
            debs = [n for n in os.listdir(work) if n.endswith(".deb")]
            if len(debs) != 1:
                raise OSError(f"apt-get download {package} gave {debs}")
            tree = os.path.join(work, "tree")
            subprocess.run(["dpkg-deb", "-x", os.path.join(work, debs[0]), tree], check=True,
                           capture_output=True, timeout=TIMEOUT)
        except (OSError, subprocess.SubprocessError) as error:
            print(f"norv: {package} could not be fetched: {error}", file=sys.stderr)
            return [name for name, _, _ in members]
        for name, path, digest in members:
            source = os.path.join(tree, path.lstrip("/"))
            if not matches(source, digest):
                print(f"norv: {path} of {package} is missing or does not match its pinned sha256", file=sys.stderr)
                missing.append(name)
                continue
            staged = os.path.join(folder, f".{name}.tmp")
            shutil.copyfile(source, staged)
            os.replace(staged, os.path.join(folder, name))
    return missing


def main():
    if sys.argv[1:] == ["--list"]:
        for name, (package, path, licence, _) in PHOTOS.items():
            print(f"{name}\t{package}\t{path}\t{licence}")
        return
    if sys.argv[1:]:
        raise SystemExit(__doc__)
    folder = cache_folder()
    os.makedirs(folder, exist_ok=True)
    wanted = {}
    for name, (package, path, _, digest) in PHOTOS.items():
        target = os.path.join(folder, name)
        if matches(target, digest):
            continue
        if matches(path, digest):  # an installed package's own copy
            shutil.copyfile(path, target)
            continue
        wanted.setdefault(package, []).append((name, path, digest))
    for package, members in wanted.items():
        fetch_package(package, members, folder)
    print(folder)


if __name__ == "__main__":
    main()
