"""Fails when a text the app shows names the Mac or one of its apps.

Reads every string literal of the app's sources (adjacent literals of one
statement count as one text) and the resources a user reads (desktop entries,
the blocking page). Log lines keep their words: a statement that logs is not
something the user reads. Comments and #include lines are skipped.

usage: check_texts.py ROOT
"""

import pathlib
import re
import sys

BANNED = re.compile(r"\bMac\b|\bmacOS\b|\bFinder\b|Dynamic Island|System Settings|Activity Monitor")
# A statement holding one of these writes to a log, not to the screen.
LOGS = re.compile(r"\b(qC?(Info|Warning|Debug|Critical)|logTo|qFatal)\b")
# What the app is built from; the daemon and the agent show nothing.
SKIPPED = ("daemon/", "agent/")
RESOURCES = (".html", ".desktop", ".in")


def statements(text):
    """(code of the statement with literals blanked, [[literal, line]]) for each statement with literals.
    Literals with nothing but white space between them are one text, as the compiler joins them."""
    out, code, lits, line, i, n = [], [], [], 1, 0, len(text)

    def add(value, at):
        if lits and not "".join(code[lits[-1][2] :]).strip():
            lits[-1][0] += value
        else:
            lits.append([value, at, 0])
        code.append(" S ")
        lits[-1][2] = len(code)

    at_line_start = True
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i) if "\n" in text[i:] else n
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        if c == "#" and at_line_start:
            end = i
            while True:
                end = text.find("\n", end)
                if end < 0:
                    end = n
                    break
                if text[end - 1] != "\\":
                    break
                end += 1
            line += text.count("\n", i, end)
            i = end
            continue
        raw = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i : i + 40])
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            close = ")" + raw.group(1) + '"'
            end = text.find(close, i + raw.end())
            value = text[i + raw.end() : end]
            add(value, line)
            line += value.count("\n")
            i = end + len(close)
            at_line_start = False
            continue
        if c == '"':
            j, value = i + 1, []
            while j < n and text[j] != '"':
                step = 2 if text[j] == "\\" else 1
                value.append(text[j : j + step])
                j += step
            add("".join(value), line)
            i = j + 1
            at_line_start = False
            continue
        if c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            at_line_start = False
            continue
        if c in ";{}":
            if lits:
                out.append(("".join(code), lits))
            code, lits = [], []
        if c == "\n":
            line += 1
            at_line_start = True
        elif not c.isspace():
            at_line_start = False
        code.append(c)
        i += 1
    if lits:
        out.append(("".join(code), lits))
    return out


def shown_texts(text):
    """(line, text) of each text of a source file that a user may read."""
    found = []
    for code, lits in statements(text):
        if LOGS.search(code):
            continue
        found.extend((at, value) for value, at, _ in lits)
    return found


def findings(root):
    found = []
    src = root / "src"
    for path in sorted(src.rglob("*")):
        name = path.relative_to(src).as_posix()
        if not path.is_file() or name.startswith(SKIPPED):
            continue
        if path.suffix in (".h", ".cpp"):
            for line, text in shown_texts(path.read_text(errors="replace")):
                if BANNED.search(text):
                    found.append(f"src/{name}:{line}: {text}")
        elif path.suffix in RESOURCES:
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                if BANNED.search(line):
                    found.append(f"src/{name}:{number}: {line.strip()}")
    for path in sorted((root / "packaging").rglob("*")):
        if path.is_file() and path.suffix in RESOURCES:
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                if BANNED.search(line):
                    found.append(f"{path.relative_to(root).as_posix()}:{number}: {line.strip()}")
    return found


def self_check():
    """The reader itself: what must be caught and what must be let through."""
    sample = (
        '#include "daemon/Finder.h"\n'
        "// Before the Mac turns off.\n"
        'alerts.show(QStringLiteral("Norv could not turn off "\n'
        '                           "your Mac."));\n'
        'label->setText(R"(Open System Settings)");\n'
        'qCInfo(lcNorvApp) << "Shutting down the computer as requested"\n'
        '                  << "by the session";\n'
        'settings["shutdownMacWhenFinished"] = true;\n'
        "const char c = '\"';\n"
        'title = "Dynamic Island";\n'
        'row("power", "Mac");\n'
    )
    texts = [text for _, text in shown_texts(sample) if BANNED.search(text)]
    expected = ["Norv could not turn off your Mac.", "Open System Settings", "Dynamic Island", "Mac"]
    if texts != expected:
        sys.exit(f"the text reader is broken: read {texts}, expected {expected}")


def main():
    self_check()
    found = findings(pathlib.Path(sys.argv[1]))
    for finding in found:
        print(finding)
    if found:
        print(f"{len(found)} text(s) name the Mac or its apps; use the Linux word for the same thing.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
