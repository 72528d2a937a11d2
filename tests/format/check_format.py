"""Fails when a C++ file of the tree differs from what clang-format makes of it
under the tree's .clang-format, and names each such file.

usage: check_format.py ROOT [FOLDER...]   (folders below ROOT; src tests bench when none)

The one formatter is the pinned clang-format of scripts/clang_format.py, the same on Debian 12
and 13: another version formats some constructs differently, so the check never falls back to
a clang-format found on PATH.
"""

import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts"))
import clang_format  # noqa: E402

SUFFIXES = (".h", ".cpp")
BATCH = 200


def cpp_files(root, folders):
    found = []
    for folder in folders:
        base = root / folder
        if base.is_dir():
            found += sorted(p for p in base.rglob("*") if p.suffix in SUFFIXES and p.is_file())
    return found


def drifted(formatter, root, files):
    """The files clang-format would change. --Werror makes --dry-run fail on a change."""
    out = set()
    for start in range(0, len(files), BATCH):
        batch = [str(p) for p in files[start : start + BATCH]]
        run = subprocess.run([formatter, "--dry-run", "--Werror", "--style=file", *batch],
                             cwd=root, capture_output=True, text=True)
        if run.returncode == 0:
            continue
        named = {line.split(":", 1)[0] for line in run.stderr.splitlines() if ": error: " in line}
        if not named:
            raise RuntimeError(f"{formatter} failed without naming a file:\n{run.stderr}")
        out |= named
    return sorted(pathlib.Path(p).resolve().relative_to(root).as_posix() for p in out)


def main(argv):
    root = pathlib.Path(argv[1]).resolve()
    folders = argv[2:] or ["src", "tests", "bench"]
    try:
        formatter = clang_format.program()
    except clang_format.Unavailable as error:
        print(f"the pinned clang-format {clang_format.VERSION} is missing: {error}")
        return 1
    if not (root / ".clang-format").is_file():
        print(f"no .clang-format in {root}")
        return 1
    files = cpp_files(root, folders)
    if not files:
        print(f"no C++ files below {root} in {' '.join(folders)}")
        return 1
    bad = drifted(formatter, root, files)
    for name in bad:
        print(f"{name} differs from .clang-format")
    if bad:
        print(f"Fix with: scripts/clang_format.py -i {' '.join(bad)}")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
