"""Checks the include graph of src/ against the layering rules, that no folder
or include of another system's forms is left, that the programs hold no code
of such a form, and that the app's logging categories are declared in one
place, under the app's name.

usage: check_layers.py SRC_DIR [PROGRAM...]
"""

import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# (files whose path starts with, may not include a header starting with, why)
FORBIDDEN = [
    ("core/", "platform/linux/", "the core sees ports, never an implementation"),
    ("core/", "platform/common/", "the core sees ports, never an implementation"),
    ("core/", "daemon/", "the core is below the programs"),
    ("core/", "agent/", "the core is below the programs"),
    ("core/", "ui/", "the core has no widgets"),
    ("ui/", "platform/", "the UI kit has no platform code"),
    ("platform/common/", "platform/linux/", "shared form code belongs to no system"),
    ("daemon/blocking/", "daemon/", "website blocking stands below the daemon"),
    ("ui/", "shell/", "the UI kit stands below the shell"),
    ("core/", "shell/", "the core stands below the shell"),
    ("platform/", "shell/", "the ports stand below the shell"),
    ("platform/", "ui/", "the ports have no widgets"),
    ("shell/", "app/", "the shell's services stand below the features and the app"),
    ("shell/", "focus/", "the shell's services stand below the features"),
    ("shell/", "breaks/", "the shell's services stand below the features"),
    ("shell/", "screens/", "the shell's services stand below the features"),
    ("core/", "focus/", "the core stands below the features"),
    ("core/", "breaks/", "the core stands below the features"),
    ("core/", "screens/", "the core stands below the features"),
    ("core/", "app/", "the core stands below the composition root"),
    ("platform/", "focus/", "the ports stand below the features"),
    ("platform/", "breaks/", "the ports stand below the features"),
    ("platform/", "screens/", "the ports stand below the features"),
    ("platform/", "app/", "the ports stand below the composition root"),
    ("ui/", "focus/", "the UI kit stands below the features"),
    ("ui/", "breaks/", "the UI kit stands below the features"),
    ("ui/", "screens/", "the UI kit stands below the features"),
    ("ui/", "app/", "the UI kit stands below the composition root"),
    ("focus/", "app/", "features stand below the composition root"),
    ("breaks/", "app/", "features stand below the composition root"),
    ("screens/", "app/", "features stand below the composition root"),
]
# Headers a rule above lets through.
ALLOWED = [
    ("daemon/blocking/", "daemon/blocking/"),
    ("daemon/blocking/", "daemon/support/"),
]
# The ports: headers directly in platform/ include other ports only.
PORT = re.compile(r"^platform/[^/]+\.h$")
# Forms of a system Norv does not run on: no folder of theirs, no include of one.
OTHER_SYSTEMS = ("macos", "darwin", "cocoa")
# Logging categories: the app's in core/logging alone, each under the app's name; the
# daemon and the agent keep their own.
CATEGORY = re.compile(r'\bQ_(?:DECLARE_)?LOGGING_CATEGORY\s*\(\s*\w+\s*(?:,\s*"([^"]*)")?')
CATEGORY_HOMES = ("core/logging/", "daemon/", "agent/")
APP_CATEGORY = re.compile(r"^com\.brindlelabs\.norv\.app(\.[a-z]+)*$")
# The agent links QtCore at most: its own code, header-only core files and the Qt timer factory.
AGENT_MAY_INCLUDE = ("agent/", "core/instance/AppInstanceLock.h", "core/time/Clock.h", "core/time/QtTimerFactory.h")


def sources(src):
    """(path below src, text) of every C++ file."""
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            yield path.relative_to(src).as_posix(), path.read_text(errors="replace")


def other_system_leftovers(src):
    found = [
        f"{path.relative_to(src).as_posix()}: a folder of another system's forms"
        for path in sorted(src.rglob("*"))
        if path.is_dir() and path.name.lower() in OTHER_SYSTEMS
    ]
    for name, text in sources(src):
        for header in INCLUDE.findall(text):
            if any(part.lower() in OTHER_SYSTEMS for part in header.split("/")[:-1]):
                found.append(f"{name} includes {header}: another system's form")
    return found


def stray_log_categories(src):
    found = []
    for name, text in sources(src):
        for category in CATEGORY.findall(text):
            if not name.startswith(CATEGORY_HOMES):
                found.append(f"{name} declares a logging category: the app's are declared in core/logging")
            elif name.startswith("core/") and category and not APP_CATEGORY.match(category):
                found.append(f"{name} names a category {category!r}: the app's lie under com.brindlelabs.norv.app")
    return found


# Reading the host out of an address is the block list's alone (core/domain/BlockList.cpp).
HOST_PARSER = re.compile(r"""find\(\s*"://"\s*\)|rfind\(\s*'@'\s*\)""")
HOST_PARSER_HOME = "core/domain/BlockList.cpp"


def violations(src):
    found = []
    for name, text in sources(src):
        if name != HOST_PARSER_HOME and HOST_PARSER.search(text):
            found.append(f"{name} reads hosts out of addresses: use the block list's parseAddress (one block list)")
        for header in INCLUDE.findall(text):
            for source, target, why in FORBIDDEN:
                if name.startswith(source) and header.startswith(target):
                    if any(name.startswith(s) and header.startswith(t) for s, t in ALLOWED):
                        continue
                    found.append(f"{name} includes {header}: {why}")
            if PORT.match(name) and header.startswith("platform/") and not PORT.match(header):
                found.append(f"{name} includes {header}: a port includes other ports only")
            if name.startswith("agent/") and not header.startswith(AGENT_MAY_INCLUDE):
                found.append(f"{name} includes {header}: the agent stands on its own")
            if name.startswith("browser/") and not header.startswith("browser/"):
                found.append(f"{name} includes {header}: the browser host links nothing of the app")
    return found


def functions_defined_in(binary):
    """The functions a program or library defines itself (not inline copies)."""
    names = subprocess.run(["nm", "-C", "--defined-only", binary], capture_output=True, text=True, check=True).stdout
    found = set()
    for line in names.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] == "T":
            found.add(parts[2])
    return found


def other_system_symbols(program):
    defined = functions_defined_in(program)
    return sorted(name for name in defined if any(f"norv::platform::{system}::" in name for system in OTHER_SYSTEMS))


def main():
    src = pathlib.Path(sys.argv[1])
    programs = sys.argv[2:]
    problems = violations(src) + other_system_leftovers(src) + stray_log_categories(src)
    for program in programs:
        problems += [f"{program} holds {symbol}" for symbol in other_system_symbols(program)[:5]]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
