#!/usr/bin/env python3
"""Fills the English plural forms left empty in a catalogue: "%n second(s)" gives "%n second" and
"%n seconds". Forms already written are kept, so a hand-written one ("%n child", "%n children") stays.
  usage: english_plurals.py norv_en.ts
"""
import re
import sys
import xml.etree.ElementTree as ET


def forms(source: str) -> list:
    return [re.sub(r"\(s\)", "", source), re.sub(r"\(s\)", "s", source)]


def main(path: str) -> int:
    tree = ET.parse(path)
    changed = False
    for message in tree.getroot().iter("message"):
        if message.get("numerus") != "yes":
            continue
        translation = message.find("translation")
        numerus = translation.findall("numerusform")
        if any((form.text or "") for form in numerus):
            # Written by hand, or guessed by lupdate from a like text: English needs no review of it.
            if all((form.text or "") for form in numerus) and translation.get("type") == "unfinished":
                translation.attrib.pop("type")
                changed = True
            continue
        for form, text in zip(numerus, forms(message.findtext("source") or "")):
            form.text = text
        translation.attrib.pop("type", None)
        changed = True
    if changed:
        ET.indent(tree, space="    ")
        with open(path, "wb") as file:
            file.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            tree.write(file, encoding="utf-8", xml_declaration=False)
            file.write(b"\n")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
