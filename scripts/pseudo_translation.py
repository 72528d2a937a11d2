#!/usr/bin/env python3
"""Writes the pseudo-language catalogue: every message of a catalogue, accented and about 40 % longer,
between brackets ("Settings" becomes "[Ŝéţţîñĝš ~~~]"), so a screen shows which texts are not
translated and which do not fit. Placeholders (%1, %n, %L1), markup and shortcut marks are kept.
  usage: pseudo_translation.py SOURCE.ts OUTPUT.ts
"""
import sys
import xml.etree.ElementTree as ET

ACCENTS = dict(zip("abcdefghijklmnoprstuwyzABCDEGHIJKLNOPRSTUWYZ",
                   "àƀçđéƒĝĥîĵķļɱñöþŕšţûŵýžÀßÇĐÉĜĤÎĴĶĹÑÖÞŔŠŢÛŴÝŽ"))


def pseudo(text: str) -> str:
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "%" and i + 1 < len(text):
            # %1, %L1, %n, %%: placeholders stay as they are.
            j = i + 1
            if text[j] == "L":
                j += 1
            while j < len(text) and (text[j].isdigit() or text[j] in "n%"):
                j += 1
                if text[j - 1] in "n%":
                    break
            out.append(text[i:j])
            i = j
            continue
        if c == "<":
            # Markup and rich-text entities stay readable for Qt.
            j = text.find(">", i)
            j = len(text) if j < 0 else j + 1
            out.append(text[i:j])
            i = j
            continue
        if c == "&":
            j = text.find(";", i)
            if 0 < j - i < 8 and text[i + 1:j].replace("#", "").isalnum():
                out.append(text[i:j + 1])
                i = j + 1
                continue
        out.append(ACCENTS.get(c, c))
        i += 1
    # In words of a few marks, so a long text wraps where a real translation would.
    length = max(1, round(len(text) * 0.4) - 2)
    padding = " ".join("~" * min(6, length - i) for i in range(0, length, 6))
    return "[" + "".join(out) + " " + padding + "]"


def main(source: str, output: str) -> int:
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    with open(output, "wb") as file:
        file.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(file, encoding="utf-8", xml_declaration=False)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
