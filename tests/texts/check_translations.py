#!/usr/bin/env python3
"""Fails when the committed catalogues (translations/norv_*.ts) miss a text the sources mark, or keep
one they no longer do: lupdate runs into a temporary copy and the two sets of messages are compared.
scripts/update_translations.sh brings them up to date.
  usage: check_translations.py ROOT [LUPDATE]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def messages(path: str) -> set:
    found = set()
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") in ("obsolete", "vanished"):
                continue
            found.add((name, message.findtext("source") or "", message.findtext("comment") or "",
                       message.get("numerus") == "yes"))
    return found


def main(root: str, lupdate: str) -> int:
    folder = os.path.join(root, "translations")
    committed = sorted(name for name in os.listdir(folder) if name.endswith(".ts"))
    if not committed:
        print(f"no catalogue in {folder}")
        return 1
    with tempfile.TemporaryDirectory() as temp:
        for name in committed:
            shutil.copy(os.path.join(folder, name), temp)
        env = dict(os.environ, LUPDATE=lupdate)
        subprocess.run(["bash", os.path.join(root, "scripts", "update_translations.sh"), temp], check=True, env=env)
        failed = False
        for name in committed:
            before, after = messages(os.path.join(folder, name)), messages(os.path.join(temp, name))
            for context, source, comment, _ in sorted(after - before):
                print(f"{name}: missing {context}: {source!r}" + (f" ({comment})" if comment else ""))
            for context, source, comment, _ in sorted(before - after):
                print(f"{name}: no longer in the sources {context}: {source!r}" + (f" ({comment})" if comment else ""))
            failed = failed or before != after
    if failed:
        print("The catalogues are not current: run scripts/update_translations.sh and commit translations/")
        return 1
    print(f"{len(committed)} catalogues current")
    return 0


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2] if len(sys.argv) == 3 else "/usr/lib/qt6/bin/lupdate"))
