"""The desktop entries and the AppStream metainfo speak every language the app has a catalogue for:
each English text has a form in each, and no form stands without its English text.

usage: desktop_texts_test.py PACKAGING_DIR TRANSLATIONS_DIR
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
# Names that stay as they are in every language.
KEPT = {"Norv"}


def main(packaging, translations):
    failures = []

    def check(ok, what):
        print(("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            failures.append(what)

    languages = sorted(p.stem.removeprefix("norv_") for p in pathlib.Path(translations).glob("norv_*.ts"))
    languages = [language for language in languages if language != "en"]
    check(len(languages) >= 3, f"the app's languages: {languages}")

    for entry in sorted(pathlib.Path(packaging).glob("*.desktop.in")):
        keys = dict(re.findall(r"^([A-Za-z]+(?:\[[a-zA-Z_@]+\])?)=(.*)$", entry.read_text(encoding="utf-8"), re.M))
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            if key not in keys or keys[key] in KEPT:
                continue
            for language in languages:
                text = keys.get(f"{key}[{language}]", "")
                check(bool(text.strip()), f"{entry.name} {key}[{language}]")
                if key == "Keywords":
                    check(text.endswith(";") and text.count(";") == keys[key].count(";"),
                          f"{entry.name} Keywords[{language}] has as many keywords, each ended by ';'")
        stray = {k for k in keys if "[" in k and k.split("[")[0] not in keys}
        check(not stray, f"{entry.name}: no form without its English text {sorted(stray)}")

    metainfo = ET.parse(pathlib.Path(packaging, "com.brindlelabs.norv.metainfo.xml")).getroot()
    description = metainfo.find("description")
    for parent, tag in ((metainfo, "name"), (metainfo, "summary"), (description, "p"), (description.find("ul"), "li")):
        elements = parent.findall(tag)
        english = [e for e in elements if LANG not in e.attrib]
        check(bool(english), f"metainfo has a {tag}")
        for text in english:
            plain = " ".join(text.text.split())
            if plain in KEPT:
                continue
            # The forms of a text follow it, before the next English one.
            following = elements[elements.index(text) + 1:]
            forms = []
            for element in following:
                if LANG not in element.attrib:
                    break
                forms.append(element)
            found = sorted(f.attrib[LANG] for f in forms if f.text and f.text.strip())
            check(found == languages, f"metainfo {tag} '{plain[:40]}' in {found}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
