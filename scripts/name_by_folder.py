#!/usr/bin/env python3
"""Renames the C++ namespaces of src/ and tests/ after the folders that hold the code: what src/F
defines is norv::F (core's net, fs and instance folders are core's like its other folders), what
tests/F defines of its own is the same namespace, and every reference, forward declaration,
using-directive and translation context (in the code and in translations/*.ts) follows.
Moves settings/panes to panes first, since it stands below the features.
Run once, on a clean tree; the commit after it holds its result.
usage: name_by_folder.py [--check] REPO
"""
import collections
import pathlib
import re
import subprocess
import sys

OLD_TOPS = {"focus", "screens", "breaks", "platform", "ipc", "app", "shell", "core", "ui", "net",
            "fs", "instance", "daemon", "agent", "browser"}
# Old namespaces of folders inside core: core's, like its other folders.
CORE_SUBS = {"net", "fs", "instance"}
MOVES = [("src/settings/panes", "src/panes")]
# Files that define what a header of another folder declares: their namespace is the header's.
FOLLOWS = {"src/daemon/ConsoleUser.cpp": "src/ports/ConsoleUser.h"}
FIXUPS = {
    # Beside `using namespace norv`, a function named onboarding meets the namespace.
    "tests/app/DesktopShots.cpp": [(r"\bvoid onboarding\(Shots& shots\)", "void onboardingWindow(Shots& shots)"),
                                   (r"\n  onboarding\(shots\);", "\n  onboardingWindow(shots);")],
}

IDENT = r"[A-Za-z_]\w*"


def mask(text):
    """The text with comments, string and character literals blanked (same length, newlines kept)."""
    out = list(text)
    i, n = 0, len(text)

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == "R" and i + 1 < n and text[i + 1] == '"' and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i + m.end())
                end = n if end < 0 else end + len(m.group(1)) + 2
                blank(i + 1, end)
                i = end
            else:
                i += 1
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isdigit() and i + 1 < n and text[i + 1].isalnum():  # 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, j)
            i = j + 1
        elif c == "#":
            # Preprocessor lines: #include names are not code.
            line_start = text.rfind("\n", 0, i) + 1
            if text[line_start:i].strip() == "" and re.match(r"#\s*include", text[i:]):
                j = text.find("\n", i)
                j = n if j < 0 else j
                blank(i, j)
                i = j
            else:
                i += 1
        else:
            i += 1
    return "".join(out)


def match_brace(masked, open_at):
    depth = 0
    for k in range(open_at, len(masked)):
        if masked[k] == "{":
            depth += 1
        elif masked[k] == "}":
            depth -= 1
            if depth == 0:
                return k
    raise ValueError("unbalanced braces")


NS_OPEN = re.compile(r"\bnamespace\s+(" + IDENT + r"(?:::" + IDENT + r")*)?\s*\{")


class Block:
    def __init__(self, name, absolute, head_start, head_end, open_at, close_at, parent):
        self.name, self.absolute = name, absolute  # as written; absolute below norv:: ("" = anonymous)
        self.head_start, self.head_end = head_start, head_end  # span of the written name
        self.open_at, self.close_at, self.parent = open_at, close_at, parent
        self.children = []
        self.new = None


def blocks_of(masked):
    """The namespace blocks, outermost first, each with its absolute name below norv (or None)."""
    found = []

    def walk(start, end, parent, prefix):
        pos = start
        while True:
            m = NS_OPEN.search(masked, pos, end)
            if not m:
                return
            name = m.group(1) or ""
            open_at = m.end() - 1
            close_at = match_brace(masked, open_at)
            if name == "":
                absolute = prefix  # anonymous: same namespace for lookup
            elif prefix is None:
                absolute = name[len("norv::"):] if name.startswith("norv::") else ("" if name == "norv" else None)
            else:
                absolute = f"{prefix}::{name}" if prefix else name
            b = Block(name, absolute, m.start(1) if m.group(1) else m.end() - 1, m.end(1) if m.group(1) else m.end() - 1,
                      open_at, close_at, parent)
            b.anonymous = name == ""
            (parent.children if parent else found).append(b)
            walk(open_at + 1, close_at, b, absolute)
            pos = close_at + 1

    walk(0, len(masked), None, None)
    return found


def all_blocks(blocks):
    for b in blocks:
        yield b
        yield from all_blocks(b.children)


def statements(masked, start, end):
    """Top-level statements between start and end: (text start, text end, body or None)."""
    i = start
    stmt_start = start
    while i < end:
        c = masked[i]
        if c == "{":
            close = match_brace(masked, i)
            # A class/enum/function body; a following ';' belongs to it.
            j = close + 1
            while j < end and masked[j] in " \t\n":
                j += 1
            if j < end and masked[j] == ";":
                close = j
            yield stmt_start, i, close
            i = close + 1
            stmt_start = i
        elif c == ";":
            yield stmt_start, i, None
            i += 1
            stmt_start = i
        elif c == "(":
            depth = 0
            while i < end:
                if masked[i] == "(":
                    depth += 1
                elif masked[i] == ")":
                    depth -= 1
                    if depth == 0:
                        break
                i += 1
            i += 1
        else:
            i += 1


TYPE_HEAD = re.compile(r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(?:[A-Z_]+_EXPORT\s+)?(" + IDENT + r")\s*(final\b)?\s*(:|$)")
FORWARD = re.compile(r"^\s*(?:template\s*<[^;]*>\s*)?(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+(" + IDENT + r")\s*(?::\s*[\w:]+\s*)?$")


def declared(head, body):
    """(name, kind) a namespace-scope statement declares; kind 'forward', 'type', 'ns', 'other'."""
    text = re.sub(r"\s+", " ", head).strip()
    text = re.sub(r"^(?:template ?<.*?> ?)+", "", text) if text.startswith("template") else text
    if not text:
        return None, None
    if text.startswith("namespace "):
        m = re.match(r"namespace (" + IDENT + r") ?=", text)
        return (m.group(1), "ns") if m else (None, None)
    if text.startswith(("using namespace", "static_assert", "Q_", "extern \"C\"")):
        return None, None
    if body is None and FORWARD.match(text):
        return FORWARD.match(text).group(1), "forward"
    m = re.match(r"using (" + IDENT + r") ?=", text)
    if m:
        return m.group(1), "type"
    if text.startswith("using "):
        return None, None
    if body is not None:
        m = TYPE_HEAD.search(text)
        if m and "(" not in text[: m.start()]:
            return m.group(1), "type"
    if text.startswith("friend "):
        return None, None
    # A function: the name before the first '(' at this level; a variable: the last name before '=', '{' or the end.
    paren = text.find("(")
    eq = text.find("=")
    if paren >= 0 and (eq < 0 or paren < eq):
        m = re.search(r"(?:(" + IDENT + r")::)?(~?" + IDENT + r"|operator\s*\S+?) ?$", text[:paren])
        if not m or m.group(2).startswith(("operator", "~")) or m.group(1):
            return None, None
        return m.group(2), "function"
    cut = min([k for k in (eq, text.find("[")) if k >= 0], default=len(text))
    m = re.search(r"(::)?(" + IDENT + r") ?$", text[:cut])
    if m and not m.group(1) and m.group(2) not in ("const", "constexpr", "inline", "static"):
        return m.group(2), "other"
    return None, None


def folder_ns(rel):
    """The namespace (below norv) of a file, by its folder; None for files of no folder namespace."""
    rel = FOLLOWS.get(rel, rel)
    parts = rel.split("/")
    if parts[0] == "src":
        top = parts[1]
        return top if len(parts) > 2 else None
    if parts[0] == "tests" and len(parts) > 2:
        top = parts[1]
        return top if (REPO / "src" / top).is_dir() else None
    return None


def new_namespace(rel, old):
    """What a block of namespace `old` (below norv) defined in file rel becomes."""
    top, _, rest = old.partition("::")
    if top not in OLD_TOPS:
        return old
    if top in CORE_SUBS:
        return f"core::{rest}" if rest else "core"
    home = folder_ns(rel)
    if home is None:
        return old
    if old == "screens::onboarding":
        rest = ""
    return f"{home}::{rest}" if rest else home


def cmake_for_panes():
    """The pane widgets' sources leave the settings folder's list for one of their own."""
    settings = REPO / "src/settings/CMakeLists.txt"
    text = settings.read_text()
    text = text.replace("""# The settings window, its general, troubleshooting and feedback panes, and what every pane
# stands on (panes/).
target_sources(norv_screens_models PRIVATE
  panes/ScreenPorts.h panes/SettingsChange.h panes/SettingsChange.cpp TabType.h""", """# The settings window and its general, troubleshooting and feedback panes.
target_sources(norv_screens_models PRIVATE
  TabType.h""")
    text = text.replace("""target_sources(norv_screens PRIVATE
  panes/PaneWidgets.h panes/PaneWidgets.cpp panes/BoxedList.h
  panes/BoxedList.cpp panes/ScreenDialogs.h panes/ScreenDialogs.cpp panes/PaneLayout.h panes/PaneLayout.cpp
  views/""", """target_sources(norv_screens PRIVATE
  views/""")
    settings.write_text(text)
    (REPO / "src/panes/CMakeLists.txt").write_text("""# What every settings pane stands on: the boxed lists, the pane layout, the settings change.
target_sources(norv_screens_models PRIVATE ScreenPorts.h SettingsChange.h SettingsChange.cpp)
target_sources(norv_screens PRIVATE
  PaneWidgets.h PaneWidgets.cpp BoxedList.h BoxedList.cpp ScreenDialogs.h ScreenDialogs.cpp PaneLayout.h
  PaneLayout.cpp
)
""")
    top = REPO / "src/CMakeLists.txt"
    top.write_text(top.read_text().replace("foreach(_dir vision blocking allowances", "foreach(_dir vision panes blocking allowances"))


def in_call(before):
    """Whether the text before a name leaves a parenthesis open in the same statement."""
    depth = 0
    for c in reversed(before):
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                return True
            depth -= 1
        elif c in ";{}":
            return False
    return False


def debug(*what):
    if "NBF_DEBUG" in __import__("os").environ:
        print(*what, file=sys.stderr)


def main():
    global REPO
    args = sys.argv[1:]
    check = "--check" in args
    args = [a for a in args if a != "--check"]
    REPO = pathlib.Path(args[0]).resolve()

    for src, dst in MOVES:
        if (REPO / src).exists() and not check:
            subprocess.run(["git", "-C", str(REPO), "mv", src, dst], check=True)
            old_inc, new_inc = src[len("src/"):] + "/", dst[len("src/"):] + "/"
            for path in list(REPO.glob("src/**/*")) + list(REPO.glob("tests/**/*")) + list(REPO.glob("bench/**/*")):
                if path.is_file() and path.suffix in (".h", ".cpp", ".txt", ".py", ".md", ".cmake"):
                    text = path.read_text()
                    new = text.replace(f'"{old_inc}', f'"{new_inc}').replace(f"{src}/", f"{dst}/")
                    if path.name == "CMakeLists.txt":
                        new = new.replace(f"{old_inc}", f"{new_inc}") if "settings" in str(path.parent) else new
                    if new != text:
                        path.write_text(new)

    if not check and not (REPO / "src/panes/CMakeLists.txt").exists():
        cmake_for_panes()

    files = sorted(p for d in ("src", "tests", "bench") for p in (REPO / d).rglob("*")
                   if p.suffix in (".h", ".cpp") and p.is_file())
    texts = {p: p.read_text() for p in files}
    masks = {p: mask(t) for p, t in texts.items()}
    rels = {p: p.relative_to(REPO).as_posix() for p in files}
    trees = {p: blocks_of(masks[p]) for p in files}

    # The symbol table: (old namespace, name) -> new namespace, from the defining blocks.
    home = {}
    hidden = {}  # what anonymous namespaces define: found by a qualified name alone
    local = collections.defaultdict(set)  # the names each file defines
    functions = set()  # free functions' names
    clashes = collections.defaultdict(set)
    for p in files:
        for b in all_blocks(trees[p]):
            if b.absolute is None:
                continue
            if b.anonymous:
                for s, o, e in statements(masks[p], b.open_at + 1, b.close_at):
                    name, kind = declared(masks[p][s:o], e)
                    if name and kind != "forward":
                        local[p].add(name)
                        hidden.setdefault((b.absolute, name), new_namespace(rels[p], b.absolute))
                continue
            inner = [c for c in b.children]
            fwd = []
            defines = False
            for s, o, e in statements(masks[p], b.open_at + 1, b.close_at):
                if any(c.head_start >= s and c.open_at <= (e if e else o) for c in inner):
                    # A nested namespace: its name is a symbol of this one.
                    c = next(c for c in inner if c.head_start >= s and c.open_at <= (e if e else o))
                    if not c.anonymous:
                        first = c.name.split("::")[0]
                        key = (b.absolute, first)
                        new = new_namespace(rels[p], b.absolute)
                        clashes[key].add(new)
                        home.setdefault(key, new)
                    defines = True
                    continue
                name, kind = declared(masks[p][s:o], e)
                if kind == "forward":
                    fwd.append((name, s, o))
                elif name:
                    defines = True
                    local[p].add(name)
                    if kind == "function":
                        functions.add(name)
                    if e is not None and re.search(r"\benum\s+(?!class\b|struct\b)", masks[p][s:o]):
                        for item in masks[p][o + 1:e].split(","):
                            m = re.match(r"\s*(" + IDENT + r")", item)
                            if m:
                                home.setdefault((b.absolute, m.group(1)), new_namespace(rels[p], b.absolute))
                    key = (b.absolute, name)
                    new = new_namespace(rels[p], b.absolute)
                    clashes[key].add(new)
                    home.setdefault(key, new)
                elif masks[p][s:o].strip():
                    defines = True
            b.defines = defines or not fwd
            b.forwards = fwd
    # Every type name a folder declares, nested ones too: a name of its own is not qualified.
    folder_types = collections.defaultdict(set)
    for p in files:
        ns = folder_ns(rels[p])
        for m in re.finditer(r"\b(?:class|struct|union|enum(?:\s+class|\s+struct)?|using)\s+(" + IDENT + r")\b(?!\s*;)", masks[p]):
            folder_types[ns].add(m.group(1))
    for key, news in sorted(clashes.items()):
        if len(news) > 1:
            # Defined in two folders: prefer the one that is the old namespace's own name.
            print(f"clash: {key} -> {sorted(news)}", file=sys.stderr)
            pick = [n for n in news if n == key[0]] or sorted(news)
            home[key] = pick[0]

    old_spaces = sorted({k[0] for k in home}, key=lambda s: -len(s))
    contexts = {}

    def resolve(qualified):
        """'focus::BlockedSites::Entry' -> 'blocking::BlockedSites::Entry', or None."""
        for old in old_spaces:
            if qualified.startswith(old + "::"):
                rest = qualified[len(old) + 2:]
                first = rest.split("::")[0]
                if (old, first) in home and home[(old, first)] != old:
                    return f"{home[(old, first)]}::{rest}"
                if (old, first) in home:
                    return None
                if (old, first) in hidden and hidden[(old, first)] != old:
                    return f"{hidden[(old, first)]}::{rest}"
                return None  # the longest namespace that matches decides
        return None

    QUALIFIED = re.compile(r"(?<![\w:])(::)?(" + IDENT + r"(?:\s*::\s*" + IDENT + r")+)")
    CONTEXT = re.compile(r'"norv::((?:' + IDENT + r'::)+)(' + IDENT + r')"')
    changed = 0
    for p in files:
        text, masked, rel = texts[p], masks[p], rels[p]
        edits = []  # (start, end, replacement)
        blocks = list(all_blocks(trees[p]))
        heads = {(b.head_start, b.head_end) for b in blocks}

        def old_at(pos):
            """The old and new namespaces of the innermost named block around pos."""
            inner = None
            for b in blocks:
                if b.open_at < pos < b.close_at and b.absolute is not None:
                    if inner is None or b.open_at > inner.open_at:
                        inner = b
            return inner

        # Namespace heads, forward declarations.
        for b in blocks:
            if b.absolute is None or b.anonymous:
                continue
            if b.parent is not None and b.parent.name != "norv":
                # A nested namespace that now is its parent's (onboarding inside screens): unwrapped.
                parent = b.parent
                if parent.absolute and not parent.anonymous and new_namespace(rel, b.absolute) == new_namespace(rel, parent.absolute) != parent.absolute:
                    start = text.rfind("namespace", 0, b.head_start)
                    edits.append((start, b.open_at + 1, ""))
                    end = b.close_at + 1
                    tail = re.match(r"[ \t]*//[^\n]*", text[end:])
                    edits.append((b.close_at, end + (tail.end() if tail else 0), ""))
                continue
            if b.name == "norv":
                continue
            if b.defines:
                new = new_namespace(rel, b.absolute)
                strays = [(n, s, o) for n, s, o in b.forwards if home.get((b.absolute, n), new) != new]
                if strays:
                    # Each goes to a block of its own home, just before this one.
                    moved = collections.defaultdict(list)
                    for name, s, o in strays:
                        moved[home[(b.absolute, name)]].append(re.sub(r"\s+", " ", text[s:o]).strip() + ";")
                        s_line = text.rfind("\n", 0, o) + 1
                        edits.append((s_line if text[s_line:o].strip() == text[s:o].strip() else s, o + 2 if text[o + 1:o + 2] == "\n" else o + 1, ""))
                    start = text.rfind("namespace", 0, b.head_start)
                    blocks_text = "".join(f"namespace norv::{target} {{\n" + "\n".join(moved[target]) + f"\n}}  // namespace norv::{target}\n\n" for target in sorted(moved))
                    edits.append((start, start, blocks_text))
            else:
                new = b.absolute  # forwards alone: each goes to its own home below
            b.new = new
            if new != b.absolute:
                prefix = "norv::" if b.name.startswith("norv::") else ""
                edits.append((b.head_start, b.head_end, prefix + new))
                # The closing comment, if it names the namespace.
                tail = re.match(r"\}(\s*//\s*namespace\s+)(norv::)?" + re.escape(b.absolute) + r"\b", text[b.close_at:])
                if tail:
                    edits.append((b.close_at, b.close_at + tail.end(), "}" + tail.group(1) + prefix + new))
            if not b.defines and b.forwards:
                moved = collections.defaultdict(list)
                for name, s, o in b.forwards:
                    target = home.get((b.absolute, name), b.absolute)
                    moved[target].append(re.sub(r"\s+", " ", text[s:o]).strip() + ";")
                if set(moved) != {b.absolute}:
                    # Rewrite the block as one block per home.
                    lines = []
                    for target in sorted(moved):
                        lines.append(f"namespace norv::{target} {{\n" + "\n".join(moved[target]) + "\n}  // namespace norv::" + target)
                    end = b.close_at + 1
                    tail = re.match(r"\s*//\s*namespace[^\n]*", text[end:])
                    if tail:
                        end += tail.end()
                    start = text.rfind("namespace", 0, b.head_start)
                    edits = [e for e in edits if not (start <= e[0] < end)]
                    edits.append((start, end, "\n".join(lines)))

        # Qualified names.
        for m in QUALIFIED.finditer(masked):
            if any(h[0] <= m.start(2) < h[1] for h in heads):
                continue
            written = re.sub(r"\s+", "", m.group(2))
            norv = written.startswith("norv::")
            body = written[len("norv::"):] if norv else written
            new = resolve(body)
            if new is None and not norv:
                # Relative to the enclosing old namespace (screens::onboarding written as onboarding::).
                b = old_at(m.start())
                first = body.split("::")[0]
                chain = []
                a = b.absolute if b is not None else ""
                while a:
                    chain.append(a)
                    a = a.rpartition("::")[0]
                # Only a namespace written relative to the enclosing one (onboarding:: in screens).
                if b is not None and b.absolute and any(f"{c}::{first}" in old_spaces for c in chain):
                    new_rel = resolve(f"{b.absolute}::{body}")
                    if new_rel is not None:
                        new = new_rel
            if new is not None:
                # What the preceding context was: using-declarations at namespace scope stay qualified.
                debug(rel, "qualified", written, new)
                edits.append((m.start(2), m.end(2), ("norv::" if norv else "") + new))

        # Unqualified names whose home moved away from the block that uses them.
        for b in blocks:
            if b.absolute is None or b.anonymous or b.new is None or not b.defines:
                continue
            chain = []
            a = b.absolute
            while a:
                chain.append(a)
                a = a.rpartition("::")[0]
            for m in re.finditer(r"(?<![\w:.>~])(" + IDENT + r")\b(?!\s*::\s*~)", masked[b.open_at:b.close_at]):
                name = m.group(1)
                pos = b.open_at + m.start(1)
                if name in local[p] or name in folder_types[folder_ns(rel)]:
                    continue
                if not (name[0].isupper() or re.match(r"k[A-Z]", name)):
                    # A free function, where it is called rather than declared.
                    after = masked[pos + len(name):pos + len(name) + 40].lstrip()
                    before = masked[max(0, pos - 400):pos].rstrip()
                    as_value = name in functions and after[:1] in ",)" and before[-1:] in "(," and in_call(before) and not re.search(
                        r"(?:[\w>&*]\s+" + name + r"\s*[;,={)\[:]|\[\s*" + name + r"\s*[,\]]|,\s*" + name + r"\s*\])", masked)
                    if not (after.startswith("(") or as_value) or not before or not (
                            (before[-1] in "(,=!{;?:[)" or before.endswith(("||", "&&"))) and not before.endswith(("->", "::")) or
                            re.search(r"\b(return|throw|co_return|co_await|else)$", before)):
                        continue
                inner = old_at(pos)
                if inner is not b and not (inner is not None and inner.anonymous and inner.absolute == b.absolute):
                    if inner is not None and inner.absolute != b.absolute:
                        continue
                # Preceded by 'class'/'struct' declaring it here: left as is.
                before = masked[max(0, pos - 20):pos]
                if re.search(r"\b(class|struct|enum|union)\s+$", before):
                    continue
                for old in chain:
                    target = home.get((old, name))
                    if target is None:
                        continue
                    if target != b.new and not b.new.startswith(target + "::"):
                        debug(rel, "unqualified", name, target)
                        edits.append((pos, pos, f"{target}::"))
                    break

        # using-directives of old namespaces.
        spaces = {k[0] for k in home}
        for m in re.finditer(r"using namespace (::)?(norv::)?(" + IDENT + r"(?:::" + IDENT + r")*)\s*;", masked):
            old = m.group(3)
            if not m.group(2):
                b = old_at(m.start())
                if b is None or not b.absolute:
                    continue
                a, found = b.absolute, None
                while a:
                    if f"{a}::{old}" in spaces:
                        found = f"{a}::{old}"
                        break
                    a = a.rpartition("::")[0]
                old = found or old
                if old not in spaces:
                    continue
            if not any(k[0] == old and v != old for k, v in home.items()):
                continue
            used = sorted({v for (o, x), v in home.items() if o == old and re.search(r"(?<![\w:])" + re.escape(x) + r"\b", masked)})
            replacement = " ".join(f"using namespace norv::{u};" for u in used) or f"// (nothing of norv::{old} is used)"
            edits.append((m.start(), m.end(), replacement))

        # Qualified names in comments, where the table knows them.
        for c in re.finditer(r"//[^\n]*|/\*.*?\*/", text, re.S):
            if masked[c.start()] != " ":
                continue  # not a comment: inside a string
            for m in QUALIFIED.finditer(text, c.start(), c.end()):
                written = m.group(2)
                norv = written.startswith("norv::")
                new = resolve(written[len("norv::"):] if norv else written)
                if new is not None:
                    edits.append((m.start(2), m.end(2), ("norv::" if norv else "") + new))

        # Translation contexts.
        for m in CONTEXT.finditer(text):
            old = m.group(1)[:-2]
            name = m.group(2)
            key = f"norv::{old}::{name}"
            if key in contexts:
                new = contexts[key]
            else:
                target = home.get((old, name))
                if target is None:
                    target = new_namespace(rel, old) if old.split("::")[0] in OLD_TOPS else old
                new = f"norv::{target}::{name}"
                contexts[key] = new
            if new != key:
                edits.append((m.start() + 1, m.end() - 1, new))

        if edits:
            edits = sorted(set(edits), key=lambda e: (e[0], e[1]))
            out, last = [], 0
            for s, e, r in edits:
                if s < last:
                    print(f"{rel}: overlapping edit at {s} skipped", file=sys.stderr)
                    continue
                out.append(text[last:s])
                out.append(r)
                last = e
            out.append(text[last:])
            new_text = "".join(out)
            if new_text != text:
                changed += 1
                if not check:
                    p.write_text(new_text)

    for rel, rules in FIXUPS.items():
        path = REPO / rel
        text = path.read_text()
        for pattern, replacement in rules:
            text = re.sub(pattern, replacement, text)
        if not check:
            path.write_text(text)

    # Names grew or shrank: the pinned clang-format lays the lines out again.
    if not check:
        tool = subprocess.run(["/usr/bin/python3", str(REPO / "scripts/clang_format.py"), "--path"],
                              capture_output=True, text=True, check=True).stdout.strip()
        subprocess.run([tool, "-i", *map(str, files)], cwd=REPO, check=True)

    # The catalogues' contexts follow the classes.
    for ts in sorted((REPO / "translations").glob("*.ts")):
        text = ts.read_text()

        def rename(m):
            full = m.group(1)
            if full in contexts:
                return f"<name>{contexts[full]}</name>"
            body = full[len("norv::"):]
            old, _, name = body.rpartition("::")
            target = home.get((old, name))
            if target is not None:
                contexts[full] = f"norv::{target}::{name}"
                return f"<name>norv::{target}::{name}</name>"
            return m.group(0)

        new = re.sub(r"<name>(norv::[\w:]+)</name>", rename, text)
        if new != text and not check:
            ts.write_text(new)
    print(f"{changed} files changed; {len(contexts)} translation contexts")


if __name__ == "__main__":
    main()
