"""Just enough of C++ for the layer check: the text without comments, literals and preprocessor
lines; the declarations at namespace scope with the namespace each lies in, however the namespaces
are written (nested, `a::b`, a brace on the next line); and the members of a class."""

import re

EXTERN_C = "extern_C"


def code_text(text):
    """The text with comments, string and character literals and preprocessor lines blanked
    (newlines kept, so offsets and line numbers stay), and `extern "C"` as one word."""
    text = re.sub(r'\bextern\s*"C"', EXTERN_C + "   ", text)
    out, i, n = [], 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":  # a preprocessor line, with its continuations
            j = i
            while j < n and (text[j] != "\n" or text[j - 1] == "\\"):
                j += 1
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        if c == "/" and text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
            continue
        if c == "/" and text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
            continue
        raw = re.match(r'R"([^()\\\s]{0,16})\(', text[i:i + 20]) if c == "R" and (i == 0 or not text[i - 1].isalnum()) else None
        if raw:
            end = text.find(")" + raw.group(1) + '"', i)
            j = n if end < 0 else end + len(raw.group(1)) + 2
            out.append('"' + re.sub(r"[^\n]", " ", text[i + 1:j - 1]) + '"')
            i = j
            continue
        if c in "\"'" and not (c == "'" and i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * max(0, j - i - 2) + (c if j - i >= 2 else ""))
            i = j
            continue
        out.append(c)
        line_start = c == "\n" or (line_start and c in " \t")
        i += 1
    return "".join(out)


def matching(code, start, opening="{", closing="}"):
    """The offset just past the bracket that closes the one at `start`."""
    depth = 0
    for i in range(start, len(code)):
        if code[i] == opening:
            depth += 1
        elif code[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(code)


NAMESPACE = re.compile(r"(?:inline\s+)?namespace\b\s*([\w:\s]*?)\s*([{=])")
QT_MARKERS = re.compile(r"\bQT_(?:BEGIN|END)_NAMESPACE\b")


def declarations(text):
    """(namespace path, kind, declaration text) of each declaration at namespace scope: kind is
    'code' or 'forward' (a class, struct or enum declared without a body), 'using' (a using
    directive or declaration, which defines nothing), 'macro' (a macro called at namespace scope)
    or 'extern_C'. The path is a list of names: [] at global scope, '' for an unnamed namespace."""
    code = QT_MARKERS.sub(lambda m: " " * len(m.group(0)), code_text(text))
    found = []
    walk(code, 0, len(code), [], found)
    return found


def walk(code, start, end, path, found):
    i = start
    while i < end:
        while i < end and code[i] in " \t\n\r;":
            i += 1
        if i >= end:
            break
        if code[i] == "}":  # a stray closing brace: the scanner lost its place
            i += 1
            continue
        rest = code[i:end]
        m = NAMESPACE.match(rest)
        if m and m.group(2) == "{":
            names = [part.strip() for part in m.group(1).split("::")] if m.group(1).strip() else [""]
            body = i + m.end() - 1
            close = matching(code, body)
            walk(code, body + 1, close - 1, path + names, found)
            i = close
            continue
        if rest.startswith(EXTERN_C):
            after = i + len(EXTERN_C)
            while after < end and code[after] in " \t\n":
                after += 1
            if after < end and code[after] == "{":
                close = matching(code, after)
                found.append((path, "extern_C", code[i:close]))
                i = close
                continue
        macro = re.match(r"[A-Z][A-Z0-9_]*\s*\(", rest)
        if macro:
            close = matching(code, i + macro.end() - 1, "(", ")")
            found.append((path, "macro", code[i:close]))
            i = close
            continue
        j = statement_end(code, i, end)
        text = code[i:j].strip()
        found.append((path, kind_of(text), text))
        i = j


def statement_end(code, i, end):
    """Past the `;` that ends a declaration, or the `}` of a function's body."""
    j = i
    while j < end:
        if code[j] == ";":
            return j + 1
        if code[j] == "(":
            j = matching(code, j, "(", ")")
            continue
        if code[j] == "{":
            close = matching(code, j)
            tail = re.match(r"\s*[\w\s,*&]*;", code[close:end])
            # A class, an enum or a braced initialiser ends with `;`; a function's body does not.
            if tail:
                return close + tail.end()
            return close
        j += 1
    return end


FORWARD = re.compile(r"^(?:template\s*<[^;{]*>\s*)?(?:friend\s+)?(?:class|struct|union|enum(?:\s+class|\s+struct)?)\s+"
                     r"[\w:]+(?:\s*:\s*[\w:\s]+)?\s*;$")
USING = re.compile(r"^using\s+(?:namespace\s+)?[\w:]+\s*;$")


def kind_of(text):
    if FORWARD.match(text):
        return "forward"
    if USING.match(text) or re.match(r"^(?:static_assert\b|namespace\s+\w+\s*=|extern\s[^{]*;$)", text):
        return "using"  # defines nothing: a using, a namespace alias, a C global declared
    if text.startswith(EXTERN_C):
        return "extern_C"
    return "code"


CLASS_HEAD = re.compile(r"^(?:template\s*<[^;{]*>\s*)?(class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)([^;{]*)\{", re.S)
ACCESS = re.compile(r"\b(public|protected|private)(\s+(?:slots|Q_SLOTS))?\s*:(?!:)|\b(signals|Q_SIGNALS)\s*:")


def classes(declaration):
    """(name, is_final, members) of a class defined in a declaration; members are
    (section, text) of each member declaration, section 'signals' for Qt's signals."""
    head = CLASS_HEAD.match(declaration)
    if not head:
        return None
    body_start = head.end() - 1
    body = declaration[body_start + 1:matching(declaration, body_start) - 1]
    is_final = re.search(r"\bfinal\b", head.group(3)) is not None
    members, section, i = [], "private" if head.group(1) == "class" else "public", 0
    while i < len(body):
        while i < len(body) and body[i] in " \t\n\r;":
            i += 1
        if i >= len(body):
            break
        access = ACCESS.match(body, i)
        if access:
            section = "signals" if access.group(3) else access.group(1)
            i = access.end()
            continue
        macro = re.match(r"[A-Z][A-Z0-9_]*\b(\s*\()?", body[i:])
        if macro and macro.group(0).rstrip("(").strip().isupper():
            i = matching(body, i + macro.end() - 1, "(", ")") if macro.group(1) else i + macro.end()
            continue
        j = statement_end(body, i, len(body))
        members.append((section, body[i:j].strip()))
        i = j
    return head.group(2), is_final, members


def without_angles(text):
    """The text without what template arguments hold (`std::function<void(int)>` keeps no `(`)."""
    out, depth = [], 0
    for c in text:
        if c == "<":
            depth += 1
        elif c == ">" and depth:
            depth -= 1
        elif not depth:
            out.append(c)
    return "".join(out)


def declared_elsewhere(member):
    """Whether a declaration names a function whose definition must lie elsewhere: a function
    declared without a body that is not pure, defaulted or deleted."""
    flat = re.sub(r"\boperator\s*[^\s(]+", "operator", without_angles(member))
    if re.match(r"^(?:using|typedef|friend\s+(?:class|struct)|enum|static_assert)\b", flat):
        return False
    paren, equals = flat.find("("), flat.find("=")
    if paren < 0 or (0 <= equals < paren) or re.match(r"^(?:class|struct|union)\b", flat):
        return False
    if not re.search(r"(?:operator\s*\S+|~?\w+)\s*$", flat[:paren]):
        return False
    close = matching(flat, paren, "(", ")")
    tail = flat[close:]
    if "{" in tail:
        return False  # defined here
    return re.search(r"=\s*(?:0|default|delete)\s*;?\s*$", tail) is None


def overrides(member):
    flat = without_angles(member)
    return re.search(r"\)[^()]*\boverride\b", flat) is not None and not re.match(r"^(?:virtual\s+)?~", flat)
