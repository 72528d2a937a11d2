"""Checks the include graph of src/ against the layering rules, and that the
Linux programs hold none of the macOS command forms.

usage: check_layers.py SRC_DIR [--forms LIBRARY] [PROGRAM...]
"""

import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# (files whose path starts with, may not include a header starting with, why)
FORBIDDEN = [
    ("core/", "platform/linux/", "the core sees ports, never an implementation"),
    ("core/", "platform/macos/", "the core sees ports, never an implementation"),
    ("core/", "platform/common/", "the core sees ports, never an implementation"),
    ("core/", "daemon/", "the core is below the programs"),
    ("core/", "agent/", "the core is below the programs"),
    ("core/", "ui/", "the core has no widgets"),
    ("ui/", "platform/", "the UI kit has no platform code"),
    ("platform/linux/", "platform/macos/", "Linux forms stand apart from macOS forms"),
    ("platform/common/", "platform/linux/", "shared form code belongs to no system"),
    ("platform/common/", "platform/macos/", "shared form code belongs to no system"),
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
# The agent links QtCore at most: its own code, header-only core files and the Qt timer factory.
AGENT_MAY_INCLUDE = ("agent/", "core/instance/AppInstanceLock.h", "core/time/Clock.h", "core/time/QtTimerFactory.h")


# Reading the host out of an address is the block list's alone (core/domain/BlockList.cpp).
HOST_PARSER = re.compile(r"""find\(\s*"://"\s*\)|rfind\(\s*'@'\s*\)""")
HOST_PARSER_HOME = "core/domain/BlockList.cpp"


def violations(src):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        name = path.relative_to(src).as_posix()
        text = path.read_text(errors="replace")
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


def macos_symbols(program, forms):
    defined = functions_defined_in(program)
    return sorted(name for name in defined if "norv::platform::macos" in name or name in forms)


def main():
    src = pathlib.Path(sys.argv[1])
    programs = sys.argv[2:]
    forms = set()
    if programs[:1] == ["--forms"]:
        forms = functions_defined_in(programs[1])
        programs = programs[2:]
    problems = violations(src)
    for program in programs:
        problems += [f"{program} holds {symbol}" for symbol in macos_symbols(program, forms)[:5]]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
