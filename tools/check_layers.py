#!/usr/bin/env python3
"""Checks every #include under src/, tests/, bench/ and fuzz/ against the layers in tools/layers.txt.

An include may name a header of the including file's own folder or of a folder listed above it;
toolkit headers (and headers that include them) only where the layer file allows them. Prints
one line per broken rule and exits with 1 when there is one.

    check_layers.py [--root DIR] [--layers FILE]
"""

import argparse
import os
import re
import sys

SOURCE_TREES = ("src", "tests", "bench", "fuzz")
SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TOOLKIT = re.compile(
    r"^(gtk/|gdk/|gdk-pixbuf/|glib|gio/|gobject/|cairo|pixman|fontconfig/|ft2build\.h|freetype/"
    r"|lcms2|jpeglib\.h|jerror\.h|png\.h|pngconf\.h|libxml/|cups/|pango|harfbuzz/|hb\.h|X11/|poppler)"
)
TOOLKIT_TREES = ("src/Platform/", "tests/Platform/")


class Layers:
    def __init__(self, path):
        self.rank = {}
        self.test_only = set()
        self.toolkit_files = set()
        self.errors = []
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.split("#", 1)[0].strip()
                if not line:
                    continue
                words = line.split()
                if words[0] == "toolkit" and len(words) == 2:
                    self.toolkit_files.add(words[1])
                    continue
                if words[0] == "test" and len(words) == 2:
                    self.test_only.add(words[1])
                    words = words[1:]
                if len(words) != 1:
                    self.errors.append(f"{path}:{number}: cannot read '{line}'")
                    continue
                if words[0] in self.rank:
                    self.errors.append(f"{path}:{number}: {words[0]} is listed twice")
                    continue
                self.rank[words[0]] = len(self.rank)


def folder_of(relpath):
    """The layer a repository-relative file belongs to."""
    parts = relpath.split("/")
    tree, rest = parts[0], parts[1:-1]
    if tree == "src":
        return "/".join(rest)
    if tree == "tests":
        if rest[:1] == ["Support"]:
            return "tests/Support"
        if rest[:1] == ["tools"]:
            return "/".join(rest)
        return "/".join(rest)
    if tree == "bench":
        return "/".join(rest)
    if tree == "fuzz":
        return "fuzz"
    return "/".join(parts[:-1])


def search_roots(relpath):
    """Where a quoted include of this file is looked for, in the build's order."""
    tree = relpath.split("/", 1)[0]
    here = os.path.dirname(relpath)
    if tree == "src":
        return [here, "src"]
    if tree in ("tools", "fuzz"):
        return [here, "src", "tools"]
    if tree == "tests":
        return [here, "src", "tests", "tools"]
    # Benchmarks share the fixtures of their folders' tests.
    return [here, "src", "bench", "tests"]


def sources(root):
    for tree in SOURCE_TREES:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, tree)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SUFFIXES):
                    yield os.path.relpath(os.path.join(dirpath, name), root)
    tools = os.path.join(root, "tools")
    for dirpath, dirnames, filenames in os.walk(tools):
        for name in sorted(filenames):
            if name.endswith(SUFFIXES):
                yield os.path.relpath(os.path.join(dirpath, name), root)


def read_includes(root, relpath):
    found = []
    with open(os.path.join(root, relpath), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                found.append((number, m.group(1) == "<", m.group(2)))
    return found


def resolve(root, relpath, name):
    for base in search_roots(relpath):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def check(root, layers):
    problems = list(layers.errors)
    files = list(sources(root))
    includes = {f: read_includes(root, f) for f in files}

    # A toolkit line ending in "/" names a whole folder of files.
    toolkit_folders = tuple(t for t in layers.toolkit_files if t.endswith("/"))

    def toolkit_allowed(f):
        return (f.startswith(TOOLKIT_TREES) or f in layers.toolkit_files
                or f.startswith(toolkit_folders))

    # Headers that bring a toolkit header in, directly or through other headers.
    edges = {}
    toolkit = set()
    for f in files:
        edges[f] = []
        for number, angle, name in includes[f]:
            if angle:
                if TOOLKIT.match(name):
                    toolkit.add(f)
            else:
                target = resolve(root, f, name)
                if target:
                    edges[f].append(target)
    changed = True
    while changed:
        changed = False
        for f in files:
            if f not in toolkit and any(t in toolkit for t in edges[f]):
                toolkit.add(f)
                changed = True

    for f in files:
        if f.startswith("tools/") and not f.startswith("tools/rescompile/"):
            continue
        mine = folder_of(f)
        if mine not in layers.rank:
            problems.append(f"{f}: its folder {mine} is not in the layer file")
            continue
        if mine in layers.test_only and not f.startswith("tests/"):
            problems.append(f"{f}: {mine} is a folder of tests only")
        for number, angle, name in includes[f]:
            where = f"{f}:{number}: #include {'<' if angle else chr(34)}{name}"
            where += ">" if angle else chr(34)
            if angle:
                if TOOLKIT.match(name) and not toolkit_allowed(f):
                    problems.append(f"{where}: toolkit headers belong to the platform layer")
                continue
            target = resolve(root, f, name)
            if target is None:
                problems.append(f"{where}: no such header")
                continue
            if target.split("/", 1)[0] == "tests" and not f.startswith(("tests/", "bench/")):
                problems.append(f"{where}: only tests include test helpers")
                continue
            theirs = folder_of(target)
            if theirs not in layers.rank:
                problems.append(f"{where}: {theirs} is not in the layer file")
                continue
            if layers.rank[theirs] > layers.rank[mine]:
                problems.append(f"{where}: {mine} may not include {theirs}, which is above it")
                continue
            if target in toolkit and not toolkit_allowed(f):
                problems.append(f"{where}: this header brings in a toolkit header")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--root", default=os.path.dirname(here))
    parser.add_argument("--layers")
    args = parser.parse_args()
    layers = Layers(args.layers or os.path.join(args.root, "tools", "layers.txt"))
    problems = check(args.root, layers)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) break the layers of tools/layers.txt", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
