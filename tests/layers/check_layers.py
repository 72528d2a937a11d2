"""Checks the include graph of src/ against a per-folder list of what each folder may
include (UNITS, MAY_INCLUDE; features reach each other by interface), that what draws
nothing reaches no widget header even through another header, that no folder
or include of another system's forms is left, that the programs hold no code
of such a form, that the app's logging categories are declared in one
place, under the app's name, and that what each folder defines and builds
lies in a namespace and libraries named after it.

usage: check_layers.py [--figures] SRC_DIR [PROGRAM...]
  --figures  also prints the include graph's counts: folders, levels, arrows, arrows against the layers
"""

import os
import pathlib
import re
import subprocess
import sys

import cpp_scan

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
    ),
    "breaks": (
        "breaks/BreakModes.h",  # what a break mode needs, for a session's break
        "breaks/views/BreakImageSelector.h",  # a session's break picture
    ),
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


def include_allowed(name, header, interfaces=frozenset()):
    source, target = unit_of(name), unit_of(header)
    if source == target or (name, header) in EXCEPTIONS:
        return True
    if source is None or target is None:
        return False  # a file outside every unit has no rules: it is a fault itself (see unitless)
    if target in MAY_INCLUDE.get(source, set()):
        return True
    if source in FEATURES | {"panes", "shell"} and header in DAEMON_LINK_OFFERS:
        return True
    if source in FEATURES and target in FEATURES:
        if header in interfaces:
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


# Every suffix a C++ file of ours may have: a `.hpp` or `.cc` is held by the same rules.
CPP_SUFFIXES = (".h", ".hh", ".hpp", ".hxx", ".cpp", ".cc", ".cxx", ".c", ".inl", ".ipp", ".tcc")


def sources(src):
    """(path below src, text) of every C++ file."""
    for path in sorted(src.rglob("*")):
        if path.suffix in CPP_SUFFIXES and path.is_file():
            yield path.relative_to(src).as_posix(), path.read_text(errors="replace")


def resolved_includes(src, name, text):
    """(header below src, how it was written) of each project header a file includes: a quoted name
    is read beside the includer first, as the compiler does; an angled one that names a file of src/
    is a project header too. Headers outside src/ (Qt's, the system's, generated ones) are left out."""
    here = pathlib.PurePosixPath(name).parent
    found = []
    for header in INCLUDE.findall(text):
        beside = os.path.normpath((here / header).as_posix())
        # Read as the compiler reads it: "core/../daemon/Daemon.h" is the daemon's header.
        plain = os.path.normpath(header)
        if "/" in name and (src / beside).is_file():
            found.append((beside, f'"{header}"'))
        elif (src / plain).is_file() or unit_of(plain) is not None or plain.startswith(OUTSIDE_SRC):
            found.append((plain, f'"{header}"'))
    for header in ANGLE_INCLUDE.findall(text):
        if (src / os.path.normpath(header)).is_file():
            found.append((os.path.normpath(header), f"<{header}>"))
    return found


# Folders beside src/ that hold no part of the programs: src/ includes nothing of theirs.
OUTSIDE_SRC = ("../", "tests/", "bench/", "build/")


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


# What a folder of src/ defines lies in the namespace of its name, however the namespaces are written
# (nested, on the next line), and nothing lies outside norv:: but a program's main.cpp, a module's
# extern "C" entry point, the macros Qt wants at global scope and specialisations of std's templates.
# Forward declarations name other namespaces freely.
def folder_namespace(name):
    parts = name.split("/")
    return parts[0] if len(parts) > 1 else None


STD_SPECIALISATION = re.compile(r"^template\s*<\s*>\s*(?:struct|class)\s+std::")


def namespaces_off_their_folder(src):
    found = []
    for name, text in sources(src):
        home = folder_namespace(name)
        if home is None:
            continue
        for path, kind, declaration in cpp_scan.declarations(text):
            if kind != "code" or path[:2] == ["norv", home]:
                continue
            if path[:1] == ["std"] or STD_SPECIALISATION.match(declaration):
                continue
            if name.endswith("/main.cpp") and "norv" not in path:
                continue  # the program's entry and its own helpers
            if path[:1] == ["norv"]:
                space = "::".join(["norv"] + [part for part in path[1:] if part])
                found.append(f"{name} defines code in {space}: what {name.split('/')[0]}/ defines is norv::{home}")
            else:
                found.append(f"{name} defines code outside norv:: ({declaration.split(chr(10))[0][:60]}): "
                             f"what {name.split('/')[0]}/ defines is norv::{home}")
            break
    return found


def defined_elsewhere(text):
    """What a header declares that must be defined in some other file: free functions, and members
    of its classes outside Qt's signals (moc writes those)."""
    found = []
    for path, kind, declaration in cpp_scan.declarations(text):
        if kind != "code":
            continue
        members = cpp_scan.classes(declaration)
        if members is None:
            if cpp_scan.declared_elsewhere(declaration):
                found.append(declaration.split("(")[0].split()[-1])
            continue
        class_name, is_final, body = members
        if is_final:
            found.append(f"{class_name} (a final class)")
        for section, member in body:
            if section == "signals":
                continue
            if cpp_scan.declared_elsewhere(member) or cpp_scan.overrides(member):
                found.append(f"{class_name}::{cpp_scan.without_angles(member).split('(')[0].split()[-1]}")
    return found


def interface_headers(files):
    """The headers that are interfaces: named I<Name>.h and holding no code (nothing in them is
    defined in another file: no free function, no concrete class)."""
    return {name for name, text in files.items()
            if re.match(r"I[A-Z]\w*\.h$", name.rsplit("/", 1)[-1]) and not defined_elsewhere(text)}


def code_in_interfaces(files):
    found = []
    for name, text in sorted(files.items()):
        named_interface = re.match(r"I[A-Z]\w*\.h$", name.rsplit("/", 1)[-1])
        if not (named_interface or name.startswith("ports/")):
            continue
        held = defined_elsewhere(text)
        if held:
            what = "a port" if name.startswith("ports/") else "an interface"
            found.append(f"{name} declares {', '.join(held[:3])}, defined elsewhere: {what} holds no code")
    return found


# Each folder declares its libraries in its own CMake files, named after it (norv_<folder> or
# norv_<folder>_<part>), compiles only its own folder's files, and adds files to its own libraries
# alone: so what links what follows the folders.
DECLARES = {"add_library", "qt_add_library", "qt6_add_library"}
ADDS_FILES = {"target_sources", "qt_add_resources", "qt6_add_resources", "qt_add_big_resources",
              "qt_add_translations", "qt6_add_translations", "qt_add_lupdate", "qt_add_lrelease"}
# Keywords whose value is a name or a prefix, not a file.
VALUE_KEYWORDS = {"PREFIX", "BASE", "RESOURCE_PREFIX", "OPTIONS", "LRELEASE_OPTIONS", "LUPDATE_OPTIONS",
                  "OUTPUT_TARGETS", "QM_FILES_OUTPUT_VARIABLE", "LANG"}
ROOT_VARIABLES = ("${PROJECT_SOURCE_DIR}", "${CMAKE_SOURCE_DIR}", "${Norv_SOURCE_DIR}")
HERE_VARIABLES = ("${CMAKE_CURRENT_SOURCE_DIR}", "${CMAKE_CURRENT_LIST_DIR}")


def cmake_commands(text):
    """(command, arguments) of each command call of a CMake file, comments left out."""
    text = re.sub(r'"(?:\\.|[^"\\])*"|#[^\n]*', lambda m: m.group(0) if m.group(0).startswith('"') else "", text)
    for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(", text):
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"(": 1, ")": -1}.get(text[i], 0)
            i += 1
        yield m.group(1).lower(), re.findall(r'"[^"]*"|[^\s()]+', text[m.end():i - 1])


def file_of_another_folder(src, cmake, argument, folder):
    """The path below src/ of a file named by a CMake argument when it lies outside `folder`."""
    path = argument.strip('"')
    for variable in ROOT_VARIABLES:
        path = path.replace(variable, str(src.parent.resolve()))
    for variable in HERE_VARIABLES:
        path = path.replace(variable, str(cmake.parent.resolve()))
    if "${" in path or "$<" in path:
        return None  # generated, or named through a variable: the library graph check reads those
    full = pathlib.Path(os.path.normpath(cmake.parent.resolve() / path))
    root = src.resolve()
    if full == root / folder or (root / folder) in full.parents:
        return None
    if "/" not in path and "." not in path:
        return None  # a keyword or a name, not a file
    try:
        return full.relative_to(root).as_posix()
    except ValueError:
        return full.as_posix()


def libraries_off_their_folder(src):
    found, declared = [], {}
    files = sorted(set(src.rglob("CMakeLists.txt")) | set(src.rglob("*.cmake")))
    for cmake in files:
        for command, arguments in cmake_commands(cmake.read_text()):
            if command in DECLARES and arguments:
                declared[arguments[0]] = cmake.relative_to(src).as_posix().split("/")[0]
    for cmake in files:
        name = cmake.relative_to(src).as_posix()
        folder = name.split("/")[0] if "/" in name else None
        for command, arguments in cmake_commands(cmake.read_text()):
            arguments = [a for i, a in enumerate(arguments) if i == 0 or arguments[i - 1] not in VALUE_KEYWORDS]
            if command not in DECLARES | ADDS_FILES or not arguments:
                continue
            library = arguments[0]
            if command in DECLARES and folder is None:
                found.append(f"{name} declares {library}: each folder declares its libraries in its own CMakeLists.txt")
                continue
            if command != "target_sources" and command in ADDS_FILES and library not in declared:
                continue  # an output variable (qt_add_resources(VAR ...)), not a library
            if folder is None:
                found.append(f"{name} adds files to {library}: each folder adds files to its own libraries")
                continue
            if library != f"norv_{folder}" and not library.startswith(f"norv_{folder}_"):
                what = "declares" if command in DECLARES else "adds files to"
                found.append(f"{name} {what} {library}: a library of {folder}/ is norv_{folder} or norv_{folder}_<part>")
            elif declared.get(library, folder) != folder:
                found.append(f"{name} adds files to {library}: {declared[library]}/ declares it")
            for argument in arguments[1:]:
                other = file_of_another_folder(src, cmake, argument, folder)
                if other:
                    found.append(f"{name} compiles {other} into {library}: a library of {folder}/ takes its own files")
    return found


# Reading the host out of an address is the block list's alone (core/domain/BlockList.cpp).
HOST_PARSER = re.compile(r"""find\(\s*"://"\s*\)|rfind\(\s*'@'\s*\)""")
HOST_PARSER_HOME = "core/domain/BlockList.cpp"


def violations(src):
    found = []
    files = dict(sources(src))
    interfaces = interface_headers(files)
    for name, text in files.items():
        if unit_of(name) is None:
            found.append(f"{name}: a file outside every unit of UNITS, so no rule holds it")
        if name != HOST_PARSER_HOME and HOST_PARSER.search(text):
            found.append(f"{name} reads hosts out of addresses: use the block list's parseAddress (one block list)")
        for header, written in resolved_includes(src, name, text):
            if written.startswith("<"):
                found.append(f"{name} includes {written}: a header of ours, included with quotes")
            if header.startswith(OUTSIDE_SRC):
                found.append(f"{name} includes {written}: a header outside src/, which no program holds")
            elif not include_allowed(name, header, interfaces):
                found.append(f"{name} includes {header}: {unit_of(name)} may not include {unit_of(header)} (see UNITS)")
            if name.startswith("agent/") and not header.startswith(AGENT_MAY_INCLUDE):
                found.append(f"{name} includes {header}: the agent stands on its own")
            if name.startswith("browser/") and not header.startswith("browser/"):
                found.append(f"{name} includes {header}: the browser host links nothing of the app")
    return found + widget_reach(src, files) + code_in_interfaces(files)


# The layers from the bottom, for the figures: an arrow to a higher layer, or sideways outside the
# features, runs against them.
RANK = {"relay": 0, "core": 1, "linux": 2, "ui": 2, "daemon-support": 2, "agent": 8, "browser": 8, "shell": 3,
        "daemon-blocking": 3, "daemonlink": 4, "panes": 5, **{feature: 6 for feature in FEATURES}, "app": 7,
        "daemon": 7}


def cycles_of(nodes, arrows):
    """The strongly connected parts of the graph (Tarjan), as a map from node to its part."""
    index, low, part, stack, on_stack, counter = {}, {}, {}, [], set(), [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for a, b in arrows:
            if a != node:
                continue
            if b not in index:
                visit(b)
                low[node] = min(low[node], low[b])
            elif b in on_stack:
                low[node] = min(low[node], index[b])
        if low[node] == index[node]:
            while True:
                member = stack.pop()
                on_stack.discard(member)
                part[member] = node
                if member == node:
                    break

    for node in sorted(nodes):
        if node not in index:
            visit(node)
    return part


def figures(src):
    """The include graph between the folders the check holds apart: folders, levels, arrows and the
    arrows that run against the layers (upwards, sideways below the features, on a cycle, or let
    through by an exception alone), each with why."""
    files = dict(sources(src))
    arrows, excepted = {}, {}
    for name, text in files.items():
        for header, _ in resolved_includes(src, name, text):
            a, b = unit_of(name), unit_of(header)
            if a and b and a != b:
                arrows.setdefault((a, b), 0)
                arrows[(a, b)] += 1
                excepted[(a, b)] = excepted.get((a, b), 0) + ((name, header) in EXCEPTIONS)
    # Code one folder declares and another defines (a port's function defined in the daemon) makes
    # the declaring folder stand on the defining one.
    for name, text in files.items():
        for path, kind, _ in cpp_scan.declarations(text):
            a, b = unit_of(f"{path[1]}/") if path[:1] == ["norv"] and len(path) > 1 else None, unit_of(name)
            if kind == "code" and a and b and path[1] != name.split("/")[0]:
                arrows[(a, b)] = arrows.get((a, b), 0) + 1
                excepted.setdefault((a, b), 0)
    nodes = {unit_of(name) for name in files} - {None}
    part = cycles_of(nodes, arrows)
    level = {}

    def level_of(node, seen=()):
        if node not in level:
            below = [level_of(b, seen + (node,)) for a, b in arrows if a == node and part[b] != part[node]
                     and b not in seen]
            level[node] = 1 + max(below, default=0)
        return level[node]

    against = []
    for (a, b), count in sorted(arrows.items()):
        if part[a] == part[b] and RANK.get(b, 0) >= RANK.get(a, 0):
            against.append(f"{a} -> {b}: on a cycle")
        elif RANK.get(b, 0) > RANK.get(a, 0):
            against.append(f"{a} -> {b}: upwards")
        elif RANK.get(b, 0) == RANK.get(a, 0) and not (a in FEATURES and b in FEATURES):
            against.append(f"{a} -> {b}: sideways below the features")
        elif excepted[(a, b)] == count:
            against.append(f"{a} -> {b}: an exception alone lets it through")
    levels = max((level_of(node) for node in nodes), default=0)
    summary = f"include graph: {len(nodes)} folders on {levels} levels, {len(arrows)} arrows, {len(against)} against the layers"
    return [summary] + [f"  against the layers: {line}" for line in against]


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
    arguments = sys.argv[1:]
    if "--figures" in arguments:
        arguments.remove("--figures")
        print("\n".join(figures(pathlib.Path(arguments[0]))))
    src = pathlib.Path(arguments[0])
    programs = arguments[1:]
    problems = violations(src) + other_system_leftovers(src) + stray_log_categories(src) + namespaces_off_their_folder(src)
    problems += libraries_off_their_folder(src)
    for program in programs:
        problems += [f"{program} holds {symbol}" for symbol in other_system_symbols(program)[:5]]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
