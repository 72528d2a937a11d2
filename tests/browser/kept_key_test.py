"""pack_extension.py's kept key: every build of one user without the release key signs the
extension with the same key, kept outside the tree and the build folders, so Chromium gives each
package built there the same id and an upgrade keeps the extension (and the user's Incognito
choice). Runs in temporary homes only.

usage: kept_key_test.py PACK_EXTENSION_PY
"""
import os
import pathlib
import stat
import subprocess
import sys
import tempfile


def run(pack, env, *args):
    done = subprocess.run([sys.executable, pack, *args], env=env, capture_output=True, text=True)
    assert done.returncode == 0, f"{args}: {done.stderr}"
    return done.stdout.strip()


def main(pack):
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            failures.append(what)

    base = {k: v for k, v in os.environ.items() if k not in ("HOME", "XDG_DATA_HOME")}
    with tempfile.TemporaryDirectory() as work:
        home = pathlib.Path(work, "home")
        home.mkdir()
        # Without XDG_DATA_HOME: under the home's .local/share.
        env = {**base, "HOME": str(home)}
        first = run(pack, env, "keptkey")
        check(first == str(home / ".local/share/com.brindlelabs.norv-build/extension-signing-key.pem"),
              f"the key is kept in the home's data folder: {first}")
        second = run(pack, env, "keptkey")
        check(first == second, "a second build signs with the same key")
        ident = run(pack, env, "identity", first).split()[0]
        check(len(ident) == 32 and set(ident) <= set("abcdefghijklmnop"), f"the key names an extension: {ident}")
        mode = stat.S_IMODE(os.stat(first).st_mode)
        check(mode & 0o077 == 0, f"only the builder reads the private key (mode {mode:o})")
        check(stat.S_IMODE(os.stat(pathlib.Path(first).parent).st_mode) == 0o700, "its folder is the builder's only")
        check(run(pack, env, "identity", run(pack, env, "keptkey")).split()[0] == ident, "the id stays from build to build")

        # XDG_DATA_HOME wins; a key already there is never replaced.
        data = pathlib.Path(work, "data")
        folder = data / "com.brindlelabs.norv-build"
        folder.mkdir(parents=True)
        own = folder / "extension-signing-key.pem"
        own.write_bytes(pathlib.Path(first).read_bytes())
        env = {**base, "HOME": str(home), "XDG_DATA_HOME": str(data)}
        check(run(pack, env, "keptkey") == str(own), "XDG_DATA_HOME names the data folder")
        check(own.read_bytes() == pathlib.Path(first).read_bytes(), "a kept key is never replaced")
        check(not [p for p in folder.iterdir() if p.name.startswith(".")], "no temporary key is left")

        # A package build has a home of its own: the builder's folder is named to it, and wins.
        env = {**base, "HOME": str(pathlib.Path(work, "build-home")), "NORV_BUILD_KEY_FOLDER": str(folder)}
        check(run(pack, env, "keptkey") == str(own), "NORV_BUILD_KEY_FOLDER names the builder's key folder")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
