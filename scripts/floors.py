#!/usr/bin/env python3
"""Lists the includes in src/ that run back up the game's floors, the source files too
long to read without scrolling, and the classes registered under another package's name
that docs/architecture.md does not explain.

The game's packages stand in one order (docs/architecture.md): each includes only the
packages below it. No source file of core/, platform/, qor/ or src/ is longer than
MAX_LINES. A class is registered by its folder and its name ("battle.Ship" in src/battle,
"qor.tools.Point" in qor/tools); one registered otherwise is listed in the table of names
registered under another package. Prints what breaks any rule and exits 1 when anything does.
"""
import os
import re
import sys

ORDER = ["logic", "particles", "screens", "definitions", "base", "objects", "docked", "battle",
         "galaxy", "dialog", "chance", "gui", "panels", "scenes", "menu", "init"]
MAX_LINES = 600
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"/]+)/')
REGISTRATION = re.compile(r'^\s*CORE_CLASS\(\s*(\w+)\s*,\s*"([^"]+)"')
LISTED_NAME = re.compile(r'^\|\s*`"([^"]+)"`\s*\|')


def back_includes(src):
    rank = {p: i for i, p in enumerate(ORDER)}
    found = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, name)
            package = os.path.relpath(path, src).split(os.sep)[0]
            if package not in rank:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and m.group(1) in rank and rank[m.group(1)] > rank[package]:
                        found.append(f"{os.path.relpath(path, src)}:{number}: {package} includes {m.group(1)}")
    return found


def long_files(root):
    found = []
    for top in ("core", "platform", "qor", "src"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if name.endswith((".cpp", ".h")):
                    path = os.path.join(folder, name)
                    with open(path, encoding="utf-8", errors="replace") as f:
                        lines = sum(1 for _ in f)
                    if lines > MAX_LINES:
                        found.append(f"{os.path.relpath(path, root)}: {lines} lines, more than {MAX_LINES}")
    return found


def registered_elsewhere(root):
    """Each registration whose name is not its folder and class: (where, name)."""
    found = []
    for top in ("core", "platform", "qor", "src"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            package = os.path.relpath(folder, root if top != "src" else os.path.join(root, "src"))
            package = package.replace(os.sep, ".")
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = REGISTRATION.match(line)
                        if m and m.group(2) != f"{package}.{m.group(1)}":
                            found.append((f"{os.path.relpath(path, root)}:{number}", m.group(2)))
    return found


def unexplained_names(root):
    """Registrations under another package's name missing from docs/architecture.md's table,
    and names the table lists that nothing registers any more."""
    with open(os.path.join(root, "docs", "architecture.md"), encoding="utf-8") as f:
        listed = {m.group(1) for m in map(LISTED_NAME.match, f) if m}
    registered = registered_elsewhere(root)
    found = [f"{where}: registered as \"{name}\", another package's name, and not in the table of "
             f"docs/architecture.md" for where, name in registered if name not in listed]
    names = {name for _, name in registered}
    found += [f"docs/architecture.md lists \"{name}\", which no class is registered as any more"
              for name in sorted(listed - names)]
    return found


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    root = sys.argv[1] if len(sys.argv) > 1 else root
    src = os.path.join(root, "src")
    packages = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
    unplaced = [p for p in packages if p not in ORDER]
    found = back_includes(src) + long_files(root) + unexplained_names(root)
    for line in found:
        print(line)
    for p in unplaced:
        print(f"src/{p} has no place in the order of floors (scripts/floors.py)")
    if found or unplaced:
        return 1
    print(f"{len(ORDER)} packages, each including only those below it; no file over {MAX_LINES} lines; "
          f"every name registered under another package explained")
    return 0


if __name__ == "__main__":
    sys.exit(main())
