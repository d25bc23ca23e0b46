#!/usr/bin/env python3
"""Fails when docs/architecture.md says something the code does not hold.

A "span" is the text between two backticks on one line of the document.

1. Names. A span that starts with `Type::name` (more parts allowed, an argument list or
   "()" after it) must exist in src/: `name` is declared at the top level of the body of
   a struct, class, enum, union or namespace called Type, or `Type::name` occurs in code
   (comments and string literals are not code). A list written as `A::`, `B::`,
   `C::name` means A::name and B::name: a span ending in "::" takes the name of the next
   full `Type::name` on its line, and with none it only needs Type to exist. Names of
   libraries (std::, httplib::) are not checked. A span that is one identifier written
   in camel case (`routeToDialog`, `fitIntoWindow`) must occur as a word in the code of
   src/, tests/, tools/ or bench/.
2. Paths. A span whose first word holds a "/" and starts with a folder of src/ is a path
   below src/ (or, when not found there, below the repository: data/ is both); one that
   starts with a folder of the repository is a path below it. It must name an existing
   file or folder; "*" matches any ending, a part in capitals (NAME) any name, and a
   path without an ending (`resultcode/CodeServer`) names a module: some file with that
   name and an ending exists. A span with a source file's ending (.h .cpp .py .sh .cmake
   .md .*) whose first folder is neither is a fault; others (`bin/`, `/etc`,
   `build-asan/`) are install or build places and not checked.
3. Repeats. No table row and no paragraph appears twice; no run of 12 words of prose or
   table rows appears twice (a merge leftover is often a repeated part of a paragraph or
   a row with one clause more). A block of lines (between blank lines) holding a table
   row is a table: a header row, a "|---|" row, then rows with the header's number of
   cells.
4. Hooks. A hook is a variable that holds a function and that one module installs for
   another: a `static` data member or an `extern` variable declared in a header of src/
   whose type is a function pointer (`R (*Name)(...)`) or a `std::function<...>` (also
   through a `using` alias of either), and that a file of src/ other than its own
   module's (Header.h, Header.cpp) assigns (`Type::Name = ...`; for a free variable
   `Name = ...`). A variable that only its own
   module and tests set (a clock for tests) is no hook. Besides those, a platform slot
   is a hook: a struct or class of src/ with a static member function `install` that
   takes an argument (`NetPlatform::install(client)`). Every hook is named in the first
   column of the table under "## Hooks and receivers": as `Type::Name`, as `Name` for a
   free variable, or by its struct alone (`ErgebnisCode`, `MidiPlatform`), and the
   second column ("Lives in") names the folder of its header (`state/`).

Every fault is printed as "docs/architecture.md:LINE: what is wrong".

usage: check_architecture.py [repository root]
Exit status 0 when every check passes, 1 otherwise.
"""
import pathlib
import re
import sys

DOC = pathlib.Path("docs") / "architecture.md"
CODE_FOLDERS = ("src", "tests", "tools", "bench")
CODE_ENDINGS = (".h", ".cpp")
LIBRARY_NAMESPACES = {"std", "httplib"}
SOURCE_ENDINGS = (".h", ".cpp", ".py", ".sh", ".cmake", ".md", ".*")
REPEAT_WORDS = 12
HOOK_SECTION = "## Hooks and receivers"

IDENT = r"[A-Za-z_][A-Za-z0-9_]*"
QUALIFIED = re.compile(rf"({IDENT}(?:::{IDENT})+|{IDENT}::)(?=$|[(<\s])")
CAMEL = re.compile(r"(?:[A-Z][a-z0-9]+[A-Z]|[a-z][a-z0-9]*[A-Z])[A-Za-z0-9]*(?:\(\))?")
SPAN = re.compile(r"`([^`]+)`")
PLACEHOLDER = re.compile(r"[A-Z]{2,}")  # tests/fuzz/corpus/NAME: any name


def strip_code(text):
    """The text with comments and string and character literals blanked (line breaks kept)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not text[i - 1].isalnum()):
            open_paren = text.find("(", i)
            delimiter = ")" + text[i + 2:open_paren] + '"'
            end = text.find(delimiter, open_paren)
            end = n if end < 0 else end + len(delimiter)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


class Code:
    """The code of the repository's source folders, comments and literals removed."""

    def __init__(self, root):
        self.root = root
        self.files = {}
        for folder in CODE_FOLDERS:
            for path in sorted((root / folder).rglob("*")):
                if path.suffix in CODE_ENDINGS and path.is_file():
                    text = path.read_text(encoding="utf-8", errors="replace")
                    self.files[path.relative_to(root)] = strip_code(text)
        self.src = {p: t for p, t in self.files.items() if p.parts[0] == "src"}
        self.src_text = "\n".join(self.src.values())
        self.all_words = set(re.findall(IDENT, "\n".join(self.files.values())))
        self.members = {}  # type name -> the words at the top level of its bodies
        for text in self.src.values():
            for kind in re.finditer(
                    rf"\b(?:struct|class|enum\s+class|enum\s+struct|enum|union|namespace)"
                    rf"\s+(?:\[\[[^\]]*\]\]\s*)?({IDENT})\s*(?::[^;{{]*)?\{{", text):
                body = top_level(text, kind.end())
                self.members.setdefault(kind.group(1), set()).update(re.findall(IDENT, body))

    def has_type(self, name):
        return name in self.members

    def has_member(self, type_name, name):
        if name in self.members.get(type_name, ()):
            return True
        return re.search(rf"\b{type_name}::{name}\b", self.src_text) is not None


def top_level(text, start):
    """The text at brace depth one from just inside the brace before `start`."""
    depth, kept, i = 1, [], start
    while i < len(text) and depth:
        c = text[i]
        if c == "{":
            depth += 1
        elif c == "}":
            depth -= 1
        elif depth == 1:
            kept.append(c)
        i += 1
    return "".join(kept)


def spans(lines):
    for number, line in enumerate(lines, 1):
        for match in SPAN.finditer(line):
            yield number, match.group(1).strip()


def check_names(lines, code):
    faults = []
    for number, line in enumerate(lines, 1):
        found = [m.group(1).strip() for m in SPAN.finditer(line)]
        for index, span in enumerate(found):
            match = QUALIFIED.match(span)
            if match:
                faults += check_qualified(number, match.group(1), found[index + 1:], code)
            elif CAMEL.fullmatch(span) and span.rstrip("()") not in code.all_words:
                faults.append((number, f"`{span}` occurs nowhere in the code of "
                                       f"{', '.join(f + '/' for f in CODE_FOLDERS)}"))
    return faults


def check_qualified(number, name, later, code):
    parts = name.split("::")
    if parts[0] in LIBRARY_NAMESPACES:
        return []
    if parts[-1] == "":
        following = [QUALIFIED.match(s) for s in later]
        full = [m.group(1) for m in following if m and not m.group(1).endswith("::")]
        if not full:
            ok = code.has_type(parts[0])
            return [] if ok else [(number, f"`{name}`: no type {parts[0]} in src/")]
        parts[-1] = full[0].split("::")[-1]
    for type_name, member in zip(parts, parts[1:]):
        if not code.has_type(type_name):
            return [(number, f"`{'::'.join(parts)}`: no type {type_name} in src/")]
        if not code.has_member(type_name, member):
            return [(number, f"`{'::'.join(parts)}`: {type_name} has no {member} in src/")]
    return []


def check_paths(lines, root):
    src_folders = {p.name for p in (root / "src").iterdir() if p.is_dir()}
    root_folders = {p.name for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")}
    faults = []
    for number, span in spans(lines):
        word = span.split()[0]
        if "/" not in word or word.startswith("/") or "::" in word:
            continue
        first = word.split("/")[0]
        bases = ([root / "src"] if first in src_folders else []) + \
                ([root] if first in root_folders else [])
        if not bases:
            if word.endswith(SOURCE_ENDINGS):
                faults.append((number, f"`{word}`: {first}/ is no folder of the repository"))
            continue
        if not any(path_exists(base, word) for base in bases):
            faults.append((number, f"`{word}` does not exist"))
    return faults


def path_exists(base, path):
    stem = "/".join("*" if PLACEHOLDER.fullmatch(part) else part
                    for part in path.rstrip("/").split("/"))
    if "*" in stem:
        return any(base.glob(stem))
    target = base / stem
    if target.exists():
        return True
    return "." not in target.name and any(target.parent.glob(target.name + ".*"))


def blocks(lines):
    """(first line number, lines) of every run of non-blank lines outside code fences."""
    block, start, fenced = [], 0, False
    for number, line in enumerate(lines + [""], 1):
        if line.startswith("```"):
            fenced = not fenced
            block = []
            continue
        if fenced:
            continue
        if line.strip():
            if not block:
                start = number
            block.append(line)
        elif block:
            yield start, block
            block = []


def is_separator(line):
    return re.fullmatch(r"\|[\s|:-]+\|", line.strip()) is not None


def is_row(line):
    return line.lstrip().startswith("|")


def cells(row):
    return [c for c in re.split(r"\|(?=(?:[^`]*`[^`]*`)*[^`]*$)", row.strip())[1:-1]]


def check_repeats(lines):
    faults = []
    seen_rows, seen_paragraphs = {}, {}
    words = []  # (word, line number) of every row and paragraph, in order
    for start, block in blocks(lines):
        if block[0].startswith("#"):
            continue
        if any(is_row(line) for line in block):
            faults += check_table(start, block)
            for offset, line in enumerate(block):
                if is_separator(line):
                    continue
                key = " ".join(line.split())
                if is_row(line) and key in seen_rows:
                    faults.append((start + offset, f"the row of line {seen_rows[key]} again"))
                    continue  # said once: its words are not compared again
                seen_rows.setdefault(key, start + offset)
                words += [(w, start + offset) for w in line.split() if w != "|"]
                words.append((None, 0))  # no run reaches over a row's end
        else:
            key = " ".join(" ".join(block).split())
            if key in seen_paragraphs:
                faults.append((start, f"the paragraph of line {seen_paragraphs[key]} again"))
                continue
            seen_paragraphs.setdefault(key, start)
            for offset, line in enumerate(block):
                words += [(w, start + offset) for w in line.split()]
        words.append((None, 0))  # no run reaches over a block's end
    faults += repeated_runs(words)
    return faults


def repeated_runs(words):
    faults, first_seen, reported_until, pairs = [], {}, -1, set()
    for i in range(len(words) - REPEAT_WORDS + 1):
        run = tuple(w for w, _ in words[i:i + REPEAT_WORDS])
        if None in run:
            continue
        if run in first_seen and i > reported_until:
            earlier = first_seen[run]
            reported_until = i + REPEAT_WORDS
            if (words[i][1], words[earlier][1]) in pairs:
                continue
            pairs.add((words[i][1], words[earlier][1]))
            faults.append((words[i][1], f"repeats {REPEAT_WORDS} words of line "
                                        f"{words[earlier][1]}: \"{' '.join(run)}\""))
        first_seen.setdefault(run, i)
    return faults


def check_table(start, block):
    if len(block) < 2 or not is_row(block[0]) or not is_separator(block[1]):
        first_row = next(offset for offset, line in enumerate(block) if is_row(line))
        return [(start + first_row, "a table row outside a table (a table starts with a header "
                                    "row and a |---| row, after a blank line)")]
    width = len(cells(block[0]))
    faults = []
    for offset, line in enumerate(block[2:], 2):
        if not is_row(line):
            faults.append((start + offset, "prose inside a table"))
        elif len(cells(line)) != width:
            faults.append((start + offset, f"{len(cells(line))} cells, the header has {width}"))
    return faults


def find_hooks(code):
    """(name as the table writes it, struct name or None, folder of its header)."""
    hooks = []
    pointer = re.compile(rf"\b(static|extern)\s+[^;{{}}()]*?\(\s*\*\s*({IDENT})\s*\)\s*\(")
    function = re.compile(
        rf"\b(static|extern)\s+(?:inline\s+)?std::function<.*?>\s+({IDENT})\s*[;={{]")
    alias = re.compile(rf"\busing\s+({IDENT})\s*=\s*(?:[^;]*\(\s*\*\s*\)|std::function<)")
    aliases = set()
    for text in code.src.values():
        aliases.update(alias.findall(text))
    aliased = re.compile(rf"\b(static|extern)\s+(?:inline\s+)?(?:{'|'.join(aliases) or '(?!)'})"
                         rf"\s+({IDENT})\s*[;={{]")
    for path, text in code.src.items():
        if path.suffix != ".h":
            continue
        found = [*pointer.finditer(text), *function.finditer(text), *aliased.finditer(text)]
        for match in found:
            owner = enclosing_type(text, match.start()) if match.group(1) == "static" else None
            if match.group(1) == "static" and owner is None:
                continue  # a static variable of one file
            name = f"{owner}::{match.group(2)}" if owner else match.group(2)
            if assigned_elsewhere(code, path, name):
                hooks.append((name, owner, path.parts[1]))
        for match in re.finditer(rf"\bstatic\s+\w[^;{{}}]*\binstall\s*\(\s*[^)\s]", text):
            owner = enclosing_type(text, match.start())
            if owner:
                hooks.append((owner, owner, path.parts[1]))
    return sorted(set(hooks))


def enclosing_type(text, position):
    """The struct or class whose body holds `position`, None at namespace scope."""
    depth, i = 0, position
    while i > 0:
        i -= 1
        if text[i] == "}":
            depth += 1
        elif text[i] == "{":
            if depth == 0:
                head = re.search(rf"\b(?:struct|class|namespace)\s+({IDENT})[^;{{}}]*$", text[:i])
                if head and not head.group(0).lstrip().startswith("namespace"):
                    return head.group(1)
                return None
            depth -= 1
    return None


def assigned_elsewhere(code, header, name):
    own = header.with_suffix("")
    target = re.compile(rf"(?<![\w:]){re.escape(name)}\s*=(?!=)")
    return any(target.search(text) for path, text in code.src.items()
               if path.with_suffix("") != own)


def check_hooks(lines, code):
    start = next((i for i, line in enumerate(lines) if line.strip() == HOOK_SECTION), None)
    if start is None:
        return [(1, f"no section \"{HOOK_SECTION}\"")]
    rows = []
    for number in range(start + 1, len(lines)):
        line = lines[number]
        if line.startswith("## "):
            break
        if is_row(line) and not is_separator(line):
            rows.append((number + 1, cells(line)))
    rows = rows[1:]  # the header
    faults = []
    for name, owner, folder in find_hooks(code):
        row = next((r for r in rows if f"`{name}`" in r[1][0]), None) or \
            next((r for r in rows if owner and f"`{owner}`" in r[1][0]), None)
        if row is None:
            faults.append((start + 1, f"the hook {name} ({folder}/) is not in the hook table"))
        elif len(row[1]) < 2 or f"`{folder}/`" not in row[1][1]:
            faults.append((row[0], f"the hook {name} lives in {folder}/, the row does not say so"))
    return faults


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parents[2]).resolve()
    lines = (root / DOC).read_text(encoding="utf-8").splitlines()
    code = Code(root)
    faults = check_names(lines, code) + check_paths(lines, root) + check_repeats(lines) + \
        check_hooks(lines, code)
    for number, what in sorted(faults):
        print(f"{DOC}:{number}: {what}")
    if faults:
        print(f"{len(faults)} faults in {DOC}")
        return 1
    print(f"{DOC}: every name, path and hook found, nothing twice")
    return 0


if __name__ == "__main__":
    sys.exit(main())
