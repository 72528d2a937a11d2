"""Checks the include graph of src/ against a per-folder list of what each folder may
include (UNITS, MAY_INCLUDE; features reach each other by interface), that what draws
nothing reaches no widget header even through another header, that no folder
or include of another system's forms is left, that the programs hold no code
of such a form, that the app's logging categories are declared in one
place, under the app's name, and that what each folder defines and builds
lies in a namespace and libraries named after it.

usage: check_layers.py SRC_DIR [PROGRAM...]
"""

import os
import pathlib
import re
import subprocess
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
ANGLE_INCLUDE = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.MULTILINE)
# Each folder of src/ and what it may include. A file belongs to the unit of the longest prefix
# that matches its path; an include must name a header of its own unit or of one listed here.
FEATURES = {"sessions", "blocking", "allowances", "curfew", "breaks", "posture", "vision", "account",
            "onboarding", "settings", "history"}
UNITS = {
    # The ports are the core's interfaces: the two include each other, so they are one layer.
    "core": ("core/", "ports/"),
    "linux": ("linux/",),
    "ui": ("ui/",),
    "shell": ("shell/",),
    "daemonlink": ("daemonlink/",),
    # What every settings pane stands on: the boxed lists, the pane layout, the settings change.
    "panes": ("panes/",),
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
BELOW_FEATURES = {"core", "ui", "shell", "relay"}
MAY_INCLUDE = {
    "core": {"relay"},
    "linux": {"core", "relay"},
    "ui": {"core"},
    "shell": {"core", "ui"},  # and the daemon link's interface alone (DAEMON_LINK_OFFERS)
    "daemonlink": {"core", "ui", "shell"},
    "panes": BELOW_FEATURES,
    **{feature: BELOW_FEATURES | {"panes"} for feature in FEATURES},
    "app": BELOW_FEATURES | FEATURES | {"panes", "linux", "relay", "daemonlink"},
    "daemon": {"core", "linux", "daemonlink", "daemon-support", "daemon-blocking"},
    "daemon-support": {"core"},
    "daemon-blocking": {"core", "daemon-support"},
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
    best, length = None, -1
    for unit, prefixes in UNITS.items():
        for prefix in prefixes:
            if path.startswith(prefix) and len(prefix) > length:
                best, length = unit, len(prefix)
    return best


def include_allowed(name, header):
    source, target = unit_of(name), unit_of(header)
    if source == target or (name, header) in EXCEPTIONS:
        return True
    if source is None or target is None:
        return False  # a file outside every unit has no rules: it is a fault itself (see unitless)
    if target in MAY_INCLUDE.get(source, set()):
        return True
    if source in FEATURES | {"panes", "shell"} and header in DAEMON_LINK_OFFERS:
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


def resolved_includes(src, name, text):
    """(header below src, how it was written) of each project header a file includes: a quoted name
    is read beside the includer first, as the compiler does; an angled one that names a file of src/
    is a project header too. Headers outside src/ (Qt's, the system's, generated ones) are left out."""
    here = pathlib.PurePosixPath(name).parent
    found = []
    for header in INCLUDE.findall(text):
        beside = os.path.normpath((here / header).as_posix())
        if "/" in name and (src / beside).is_file():
            found.append((beside, f'"{header}"'))
        elif (src / header).is_file() or unit_of(header) is not None:
            found.append((header, f'"{header}"'))
    for header in ANGLE_INCLUDE.findall(text):
        if (src / header).is_file():
            found.append((header, f"<{header}>"))
    return found


# What draws on the screen: the kit, the shell, any views/ folder and the composition root.
WIDGET_UNITS = {"ui", "shell", "app"}
# Programs and layers with no widgets: nothing they include, directly or through another header,
# may be a widget header of ours or of Qt's.
WIDGET_FREE = ("core/", "ports/", "linux/", "daemon/", "agent/", "browser/")


def qt_widget_headers():
    names = set()
    for folder in pathlib.Path("/usr/include").glob("*/qt6/QtWidgets"):
        names |= {path.name for path in folder.iterdir()}
    return names


def is_widget_header(header, qt_widgets):
    if "/views/" in header or unit_of(header) in WIDGET_UNITS:
        return True
    return header in qt_widgets or header.startswith("QtWidgets/")


def widget_reach(src, files):
    """For each widget-free file, the first widget header it reaches and the chain that leads there."""
    graph = {name: [h for h, _ in resolved_includes(src, name, text)] for name, text in files.items()}
    angled = {name: ANGLE_INCLUDE.findall(text) for name, text in files.items()}
    qt_widgets = qt_widget_headers()
    found = []
    for start in sorted(files):
        if not start.startswith(WIDGET_FREE):
            continue
        seen, queue = {start: [start]}, [start]
        while queue:
            current = queue.pop(0)
            hit = next((h for h in graph.get(current, []) if is_widget_header(h, qt_widgets)), None)
            hit = hit or next((h for h in angled.get(current, []) if is_widget_header(h, qt_widgets)), None)
            if hit:
                found.append(f"{start} reaches the widget header {hit} through {' -> '.join(seen[current])}: "
                             f"{unit_of(start)} draws nothing")
                break
            for header in graph.get(current, []):
                if header not in seen:
                    seen[header] = seen[current] + [header]
                    queue.append(header)
    return found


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


# What a folder of src/ defines lies in the namespace of its name; a source file may define what its own header, in another
# folder, declares. Blocks of forward declarations name other namespaces freely.
NAMESPACE_OPEN = re.compile(r"^[ \t]*namespace[ \t]+norv::([\w:]+)[ \t]*\{", re.MULTILINE)
FORWARD_ONLY = re.compile(r"^(?:\s*(?:template\s*<[^>]*>\s*)?(?:class|struct|enum(?:\s+class)?)\s+\w+(?:\s*:\s*[\w:]+)?\s*;)*\s*$")


def folder_namespace(name):
    parts = name.split("/")
    return parts[0] if len(parts) > 1 else None


def without_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def namespaces_off_their_folder(src):
    found = []
    for name, text in sources(src):
        home = folder_namespace(name)
        if home is None:
            continue
        homes = {home}
        if name.endswith(".cpp"):
            own = pathlib.PurePosixPath(name).with_suffix(".h").name
            homes |= {folder_namespace(h) for h in INCLUDE.findall(text) if h.endswith("/" + own)}
        code = without_comments(text)
        for m in NAMESPACE_OPEN.finditer(code):
            space = m.group(1)
            if any(space == h or space.startswith(h + "::") for h in homes if h):
                continue
            depth, end = 0, m.end() - 1
            for end in range(m.end() - 1, len(code)):
                depth += {"{": 1, "}": -1}.get(code[end], 0)
                if depth == 0:
                    break
            if FORWARD_ONLY.match(code[m.end():end]):
                continue
            found.append(f"{name} defines code in norv::{space}: what {name.split('/')[0]}/ defines is norv::{home}")
    return found


# Each folder's libraries are named after it, norv_<folder> or norv_<folder>_<part>, and a folder
# adds files to its own libraries alone: so what links what follows the folders.
LIBRARY = re.compile(r"\b(add_library|target_sources)\(\s*(\w+)")


def libraries_off_their_folder(src):
    found = []
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        name = cmake.relative_to(src).as_posix()
        folder = name.split("/")[0]
        if "/" not in name:
            continue
        for kind, library in LIBRARY.findall(cmake.read_text()):
            if library != f"norv_{folder}" and not library.startswith(f"norv_{folder}_"):
                what = "declares" if kind == "add_library" else "adds files to"
                found.append(f"{name} {what} {library}: a library of {folder}/ is norv_{folder} or norv_{folder}_<part>")
    return found


# Reading the host out of an address is the block list's alone (core/domain/BlockList.cpp).
HOST_PARSER = re.compile(r"""find\(\s*"://"\s*\)|rfind\(\s*'@'\s*\)""")
HOST_PARSER_HOME = "core/domain/BlockList.cpp"


def violations(src):
    found = []
    files = dict(sources(src))
    for name, text in files.items():
        if unit_of(name) is None:
            found.append(f"{name}: a file outside every unit of UNITS, so no rule holds it")
        if name != HOST_PARSER_HOME and HOST_PARSER.search(text):
            found.append(f"{name} reads hosts out of addresses: use the block list's parseAddress (one block list)")
        for header, written in resolved_includes(src, name, text):
            if written.startswith("<"):
                found.append(f"{name} includes {written}: a header of ours, included with quotes")
            if not include_allowed(name, header):
                found.append(f"{name} includes {header}: {unit_of(name)} may not include {unit_of(header)} (see UNITS)")
            if name.startswith("agent/") and not header.startswith(AGENT_MAY_INCLUDE):
                found.append(f"{name} includes {header}: the agent stands on its own")
            if name.startswith("browser/") and not header.startswith("browser/"):
                found.append(f"{name} includes {header}: the browser host links nothing of the app")
    return found + widget_reach(src, files)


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
    return sorted(name for name in defined
                  if any(re.search(rf"norv::(?:\w+::)*{system}::", name) for system in OTHER_SYSTEMS))


def main():
    src = pathlib.Path(sys.argv[1])
    programs = sys.argv[2:]
    problems = violations(src) + other_system_leftovers(src) + stray_log_categories(src) + namespaces_off_their_folder(src)
    problems += libraries_off_their_folder(src)
    for program in programs:
        problems += [f"{program} holds {symbol}" for symbol in other_system_symbols(program)[:5]]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
