#!/usr/bin/env python3
"""Fails when a catalogue (translations/norv_*.ts) is not whole: a text left unfinished or empty, a
text with a count missing one of its language's plural forms, or a translation that drops, adds or
renumbers a placeholder (%1, %n) or markup (<b>) of its English text. Also fails when the lists of
languages (the update script, the app's and the extension's CMake, the extension's catalogues) differ
from the catalogues present.
  usage: check_catalogues.py ROOT
"""
import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# How many plural forms each language's catalogue holds, as Qt counts them: one where a count never
# changes the noun, three for the Slavic 1 / 2-4 / 5+ rule, six for Arabic's 0, 1, 2, 3-10, 11-99, 100+.
PLURAL_FORMS = {
    "en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "pt_BR": 2, "nl": 2,
    "pl": 3, "ru": 3, "uk": 3,
    "tr": 1, "zh_CN": 1, "ja": 1,
    "ar": 6,
}


def marks(text):
    """The placeholders and tags of a text, counted: %Ln is %n written in the locale's digits."""
    text = text.replace("%Ln", "%n")
    return collections.Counter(re.findall(r"%(?:L?\d+|n)|</?[a-zA-Z]+\b[^>]*>", text))


def catalogue_faults(path, language):
    faults = []
    root = ET.parse(path).getroot()
    if root.get("language") != language:
        faults.append(f"says it is language {root.get('language')!r}")
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{name}: {source!r}"
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                faults.append(f"not finished: {where}")
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.findall("numerusform")]
                if len(forms) != PLURAL_FORMS[language]:
                    faults.append(f"{len(forms)} plural forms, {language} has {PLURAL_FORMS[language]}: {where}")
            else:
                forms = [translation.text or ""]
            for index, form in enumerate(forms):
                if not form.strip():
                    faults.append(f"empty form {index}: {where}")
                elif marks(form) != marks(source):
                    faults.append(f"form {index} {form!r} keeps other placeholders or markup than {where}")
    return faults


def listed_languages(root):
    """Each place that names the languages, and the languages it names."""
    def words(path, pattern):
        found = re.search(pattern, (root / path).read_text(encoding="utf-8"), re.M)
        return sorted(found.group(1).split()) if found else []

    return {
        "scripts/update_translations.sh": words("scripts/update_translations.sh", r"^languages=\(([^)]*)\)"),
        "src/app/CMakeLists.txt": [l for l in words("src/app/CMakeLists.txt", r"^foreach\(_lang ([^)]*)\)") if l != "en"],
        "src/browser/CMakeLists.txt": [
            l for l in words("src/browser/CMakeLists.txt", r"^set\(NORV_EXTENSION_LANGUAGES ([^)]*)\)") if l != "en"],
        "src/browser/extension/_locales": sorted(
            p.name for p in (root / "src/browser/extension/_locales").iterdir() if p.name != "en"),
    }


def main(root):
    root = pathlib.Path(root)
    faults = []
    catalogues = sorted((root / "translations").glob("norv_*.ts"))
    languages = [p.stem.removeprefix("norv_") for p in catalogues]
    for path, language in zip(catalogues, languages):
        if language not in PLURAL_FORMS:
            faults.append(f"{path.name}: no plural rule known for {language}: add it to PLURAL_FORMS")
            continue
        faults += [f"{path.name}: {fault}" for fault in catalogue_faults(path, language)]
    translated = sorted(l for l in languages if l != "en")
    for where, named in listed_languages(root).items():
        if named != translated:
            faults.append(f"{where} names {named}, the catalogues are {translated}")
    print("\n".join(faults) or f"{len(catalogues)} catalogues whole: {' '.join(languages)}")
    return 1 if faults else 0


def self_check():
    """The checks themselves, on small catalogues written here."""
    import tempfile

    def catalogue(language, body):
        folder = tempfile.mkdtemp()
        path = pathlib.Path(folder, f"norv_{language}.ts")
        path.write_text(f'<TS version="2.1" language="{language}"><context><name>c</name>{body}</context></TS>',
                        encoding="utf-8")
        return path

    def forms(*texts):
        return "".join(f"<numerusform>{t}</numerusform>" for t in texts)

    cases = [
        ("whole", "de", "<message><source>Save %1</source><translation>%1 sichern</translation></message>", 0),
        ("unfinished", "de",
         '<message><source>Save</source><translation type="unfinished">Sichern</translation></message>', 1),
        ("empty", "de", "<message><source>Save</source><translation></translation></message>", 1),
        ("placeholder dropped", "de", "<message><source>Save %1</source><translation>Sichern</translation></message>", 1),
        ("placeholder renumbered", "de",
         "<message><source>%1 of %2</source><translation>%1 von %1</translation></message>", 1),
        ("markup dropped", "de",
         "<message><source>in &lt;b&gt;%1&lt;/b&gt;</source><translation>in %1</translation></message>", 1),
        ("three Polish forms", "pl", '<message numerus="yes"><source>%n day(s)</source><translation>'
         + forms("%n dzień", "%n dni", "%n dni") + "</translation></message>", 0),
        ("two Polish forms", "pl", '<message numerus="yes"><source>%n day(s)</source><translation>'
         + forms("%n dzień", "%n dni") + "</translation></message>", 1),
        ("a Russian form empty", "ru", '<message numerus="yes"><source>%n day(s)</source><translation>'
         + forms("%n день", "", "%n дней") + "</translation></message>", 1),
        ("Arabic's six, in its digits", "ar", '<message numerus="yes"><source>%n day(s)</source><translation>'
         + forms(*["%Ln يوم"] * 6) + "</translation></message>", 0),
        ("an Arabic form without its count", "ar", '<message numerus="yes"><source>%n day(s)</source><translation>'
         + forms("يوم", *["%Ln يوم"] * 5) + "</translation></message>", 1),
    ]
    failed = False
    for name, language, body, expected in cases:
        found = len(catalogue_faults(catalogue(language, body), language))
        if found != expected:
            print(f"self-check {name}: {found} faults, expected {expected}")
            failed = True
    return not failed


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    if not self_check():
        sys.exit(1)
    sys.exit(main(sys.argv[1]))
