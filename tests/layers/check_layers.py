"""Checks the include graph of src/ against a per-folder list of what each folder may
include (UNITS, MAY_INCLUDE; features reach each other by interface), that no folder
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

# The ports: the headers in ports/, interfaces only.
PORT = re.compile(r"^ports/[^/]+\.h$")
# Each folder of src/ and what it may include. A file belongs to the unit of the longest prefix
# that matches its path; an include must name a header of its own unit or of one listed here.
FEATURES = {"sessions", "blocking", "allowances", "curfew", "breaks", "posture", "vision", "account",
            "onboarding", "settings"}
UNITS = {
    "core": ("core/",),
    "ports": ("ports/",),
    "linux": ("linux/",),
    "ui": ("ui/",),
    "shell": ("shell/",),
    "daemonlink": ("daemonlink/",),
    # What every settings pane stands on: the boxed lists, the pane layout, the settings change.
    "panes": ("settings/panes/",),
    **{feature: (f"{feature}/",) for feature in FEATURES},
    "app": ("app/",),
    "daemon": ("daemon/",),
    "daemon-support": ("daemon/support/",),
    "daemon-blocking": ("daemon/blocking/",),
    "agent": ("agent/",),
    "relay": ("browser/relay/",),
    "browser": ("browser/",),
}
# The relay's records (what the browsers are told) are plain C++ that every side may read.
BELOW_FEATURES = {"core", "ports", "ui", "shell", "relay"}
MAY_INCLUDE = {
    "core": {"ports"},
    "ports": {"core", "relay"},
    "linux": {"core", "ports", "relay"},
    "ui": {"core"},
    "shell": {"core", "ports", "ui", "daemonlink"},
    "daemonlink": {"core", "ports", "ui", "shell"},
    "panes": BELOW_FEATURES,
    **{feature: BELOW_FEATURES | {"panes"} for feature in FEATURES},
    "app": BELOW_FEATURES | FEATURES | {"panes", "linux", "relay", "daemonlink"},
    "daemon": {"core", "ports", "linux", "daemonlink", "daemon-support", "daemon-blocking"},
    "daemon-support": {"core", "ports"},
    "daemon-blocking": {"core", "ports", "daemon-support"},
    "agent": {"core"},  # header-only pieces, see AGENT_MAY_INCLUDE
    "relay": set(),
    "browser": {"relay"},
}
# The daemon link's one interface and its messages: what a feature may see of it.
DAEMON_LINK_OFFERS = ("daemonlink/IDaemonManager.h", "daemonlink/DaemonLinkMessage.h")
# A feature reaches another by its interfaces (I<Name>.h) and by the few headers it offers the
# others, named here with why.
OFFERS = {
    "vision": ("vision/",),  # the camera and the pose chains
    "blocking": (
        "blocking/FrontTabPasses.h",  # the allowances charge the front tabs the blocker reads
        "blocking/views/DomainListView.h",  # a session's own lists edit like the global ones
        "blocking/WebsitesBlockerSettingsViewModel.h",  # ...and check their entries alike
        "blocking/views/WebsiteCategoriesView.h",
        "blocking/views/BlockedApplicationsSettingsView.h",
        "blocking/BlockedApplicationsSettingsViewModel.h",
        "blocking/InstalledApplications.h",
    ),
    "breaks": (
        "breaks/BreakModes.h",  # what a break mode needs, for a session's break
        "breaks/views/BreakImageSelector.h",  # a session's break picture
    ),
    "allowances": ("allowances/AllowanceInput.h",),  # one rule for a website the user types
    "posture": (
        "posture/PostureDecision.h",  # what a session's posture settings turn on
        "posture/PostureMonitoringSettingsViewModel.h",
    ),
}
# Which features may use what another offers (beyond its interfaces).
USES_OFFERS = {
    "breaks": {"vision"},
    "posture": {"vision"},
    "sessions": {"blocking", "breaks", "posture"},
    "allowances": {"blocking"},
    "panes": {"blocking"},
    "blocking": {"allowances"},
}
# The settings window holds every pane: it may include each feature's views and view models.
PANE_HOLDER = "settings/views/"
PANE_FILE = re.compile(r"(View|ViewModel|Rows|Thumbnail)\.h$")
EXCEPTIONS = {
    # The vision module's camera source reads the kernel's camera list itself (it is loaded apart).
    ("vision/camera/QtCameraFrameSource.cpp", "linux/LinuxVideoCaptureDevices.h"),
    # The hosts file's section format is the blocker's own record of what it wrote.
    ("daemon/blocking/WebsitesBlockerManager.h", "linux/HostsFileBlocker.h"),
}


def unit_of(path):
    if PORT.match(path):
        return "ports"
    best, length = None, -1
    for unit, prefixes in UNITS.items():
        for prefix in prefixes:
            if path.startswith(prefix) and len(prefix) > length:
                best, length = unit, len(prefix)
    return best


def include_allowed(name, header):
    source, target = unit_of(name), unit_of(header)
    if target is None or source == target or (name, header) in EXCEPTIONS:
        return True
    if source is None or target in MAY_INCLUDE.get(source, set()):
        return True
    if source in FEATURES | {"panes"} and header in DAEMON_LINK_OFFERS:
        return True
    if source in FEATURES | {"panes"} and target in FEATURES:
        if re.match(r"I[A-Z]", header.rsplit("/", 1)[-1]):
            return True
        if target in USES_OFFERS.get(source, set()) and header.startswith(OFFERS.get(target, ())):
            return True
        if name.startswith(PANE_HOLDER) and PANE_FILE.search(header):
            return True
    return False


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
            if not include_allowed(name, header):
                found.append(f"{name} includes {header}: {unit_of(name)} may not include {unit_of(header)} (see UNITS)")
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
