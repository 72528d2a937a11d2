"""Checks the library graph of src/ as CMake holds it (the table cmake/NorvLibraryGraph.cmake writes
at each configure): no library or program links in a cycle, every link follows the layers the
include check holds (a folder links only what it may include), and every library compiles only the
files of its own folder. Prints the graph's counts.

usage: check_library_graph.py GRAPH_TSV SRC_DIR
"""

import os
import pathlib
import re
import sys

import check_layers as layers

KINDS = {"STATIC_LIBRARY", "SHARED_LIBRARY", "MODULE_LIBRARY", "INTERFACE_LIBRARY", "OBJECT_LIBRARY", "EXECUTABLE"}
# Links that only an exception of the include check lets through, as folder pairs.
EXCEPTED = {(layers.unit_of(name), layers.unit_of(header)) for name, header in layers.EXCEPTIONS}


def link_items(text):
    """The target names a link list names: generator expressions unwrapped, CMake's markers of the
    folder that called target_link_libraries left out."""
    items = []
    for item in filter(None, text.split("|")):
        if item.startswith("::@"):
            continue
        while True:
            unwrapped = re.sub(r"^\$<(?:LINK_ONLY|BUILD_INTERFACE|LINK_LIBRARY:[^,>]*,?|COMPILE_ONLY):(.*)>$", r"\1", item)
            if unwrapped == item:
                break
            item = unwrapped
        items.append(item)
    return items


def read_graph(path):
    """{target: (type, folder, [links], [sources])} for the targets of src/."""
    graph = {}
    for row in pathlib.Path(path).read_text().splitlines():
        name, kind, folder, links, sources = (row.split("\t") + [""] * 5)[:5]
        if kind in KINDS:
            graph[name] = (kind, folder, list(dict.fromkeys(link_items(links))), [s for s in sources.split("|") if s])
    return graph


def unit_of_target(src, name, folder, sources, faults):
    """The folder the layers hold a target in: that of its files (the highest when a library joins
    a folder's parts, as the daemon's logic does its support), else that of its CMakeLists.txt."""
    here = pathlib.Path(folder).resolve()
    root = src.resolve()
    units = set()
    for source in sources:
        if "$<" in source:
            continue
        path = pathlib.Path(os.path.normpath(here / source))
        try:
            below = path.relative_to(root).as_posix()
        except ValueError:
            continue  # made in the build tree
        own = here.relative_to(root).parts[0] if here != root else None
        if below.split("/")[0] != own:
            faults.append(f"{name} compiles {below}: a library of {own}/ takes only its own folder's files")
        units.add(layers.unit_of(below))
    units.discard(None)
    if not units:
        return layers.unit_of(here.relative_to(root).as_posix() + "/") if here != root else None
    for unit in units:
        if all(other == unit or other in layers.MAY_INCLUDE.get(unit, set()) for other in units):
            return unit
    faults.append(f"{name} joins the folders {', '.join(sorted(units))}, none of which may include the others")
    return sorted(units)[0]


def link_allowed(a, b):
    if a == b or b in layers.MAY_INCLUDE.get(a, set()) or (a, b) in EXCEPTED:
        return True
    if a in layers.FEATURES and b in layers.FEATURES:
        return True  # a feature links the features whose interfaces it includes; a cycle is refused apart
    # The daemon link's interface, which the features and the shell may include, lives in its library.
    return a in layers.FEATURES | {"panes", "shell"} and b == "daemonlink"


def cycles(graph):
    arrows = {(a, b) for a, (_, _, links, _) in graph.items() for b in links if b in graph and b != a}
    part = layers.cycles_of(set(graph), arrows)
    members = {}
    for node, root in part.items():
        members.setdefault(root, []).append(node)
    loops = [sorted(group) for group in members.values() if len(group) > 1]
    loops += [[a] for a, (_, _, links, _) in graph.items() if a in links]
    return loops, arrows, part


def levels(graph, arrows, part):
    level = {}

    def level_of(node):
        if node not in level:
            level[node] = 0
            below = [level_of(b) for a, b in arrows if a == node and part[b] != part[node]]
            level[node] = 1 + max(below, default=0)
        return level[node]

    return max((level_of(node) for node in graph), default=0)


def check(graph_file, src):
    graph = read_graph(graph_file)
    faults = []
    unit = {name: unit_of_target(src, name, folder, sources, faults)
            for name, (_, folder, _, sources) in sorted(graph.items())}
    for loop in sorted(cycles(graph)[0]):
        faults.append(f"{' <-> '.join(loop)}: libraries that link each other (a cycle)")
    for name, (_, _, links, _) in sorted(graph.items()):
        for other in links:
            if other in graph and unit[name] and unit[other] and not link_allowed(unit[name], unit[other]):
                faults.append(f"{name} links {other}: {unit[name]} may not stand on {unit[other]} (see UNITS)")
    _, arrows, part = cycles(graph)
    figures = f"library graph: {len(graph)} libraries and programs on {levels(graph, arrows, part)} levels, {len(arrows)} links"
    return faults, figures


def main():
    faults, figures = check(sys.argv[1], pathlib.Path(sys.argv[2]))
    print(figures)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
