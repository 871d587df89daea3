#!/usr/bin/env python3
"""Compiles every header of the game's packages on its own, and with --sources every source
too, each as the only thing in its compiler run (syntax only, no code made).

The unity build compiles a package's sources in batches, so a source or header that uses a
class without including its header still builds there when another member of its batch
includes it, and breaks the build that compiles it alone (the fuzz targets' clang build,
-DVELLUMAR_UNITY=OFF, or a batch that changes when a file is added). This finds those before
they break a build.

The include folders and definitions are those of an existing build's compile_commands.json
(by default build/test, which ./test.sh makes).

  scripts/compile-alone.py [--build DIR] [--jobs N] [--sources] [--compiler CXX]
"""

import argparse
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PACKAGES = ("core", "platform", "qor", "src")


def build_flags(build):
    """The include folders and definitions that any compiler run of the build uses."""
    path = os.path.join(build, "compile_commands.json")
    try:
        with open(path, encoding="utf-8") as f:
            commands = json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f"cannot read {path} ({e}): configure that build first (./test.sh makes build/test)")
    flags, seen = [], set()
    for entry in commands:
        words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        i = 0
        while i < len(words):
            word = words[i]
            pair = None
            if word in ("-I", "-isystem", "-D") and i + 1 < len(words):
                pair = (word, words[i + 1])
                i += 1
            elif word.startswith(("-I", "-D")):
                pair = (word[:2], word[2:])
            i += 1
            # The test programs' own folder and definitions are no business of the packages.
            if pair and pair not in seen and not pair[1].startswith(os.path.join(ROOT, "tests")) \
                    and not pair[1].startswith("VELLUMAR_"):
                seen.add(pair)
                flags += [pair[0], pair[1]] if pair[0] != "-D" else ["-D" + pair[1]]
    return flags


def files(suffix):
    found = []
    for package in PACKAGES:
        for folder, _, names in os.walk(os.path.join(ROOT, package)):
            found += [os.path.join(folder, n) for n in names if n.endswith(suffix)]
    return sorted(found)


# The standard headers most files include, read once into a precompiled header (clang) that
# every compiler run loads: it halves the time. A file that forgets one of these is not
# found so; the libraries include them from each other, and no build has missed them.
STANDARD = ("algorithm", "array", "cstdint", "functional", "map", "memory", "optional", "set", "string",
            "string_view", "unordered_map", "utility", "vector")


def standard_pch(compiler, flags, folder):
    """The precompiled standard headers' flags, or none where the compiler cannot make them."""
    if "clang" not in os.path.basename(compiler):
        return []
    header = os.path.join(folder, "standard.h")
    with open(header, "w", encoding="utf-8") as f:
        f.writelines(f"#include <{name}>\n" for name in STANDARD)
    pch = header + ".pch"
    made = subprocess.run([compiler, "-std=c++20", *flags, "-x", "c++-header", header, "-o", pch],
                          capture_output=True, text=True)
    return ["-include-pch", pch] if made.returncode == 0 else []


def check(compiler, flags, path):
    """The compiler's complaint about the file compiled alone, or None."""
    rel = os.path.relpath(path, ROOT)
    if path.endswith(".h"):
        command = [compiler, "-std=c++20", "-fsyntax-only", *flags, "-x", "c++", "-"]
        # As the game includes it: the game's own headers from inside src/.
        given = f'#include "{rel[4:] if rel.startswith("src/") else rel}"\n'
    else:
        command = [compiler, "-std=c++20", "-fsyntax-only", *flags, path]
        given = None
    done = subprocess.run(command, input=given, capture_output=True, text=True, cwd=ROOT)
    if done.returncode == 0:
        return None
    lines = [l for l in done.stderr.splitlines() if l.strip()]
    return rel + ":\n    " + "\n    ".join(lines[:8])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "test"))
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("VELLUMAR_JOBS", os.cpu_count() or 1)))
    parser.add_argument("--sources", action="store_true", help="the sources (.cpp) too")
    parser.add_argument("--compiler", default=shutil.which("clang++") or "c++")
    args = parser.parse_args()

    flags = ["-I" + ROOT, "-I" + os.path.join(ROOT, "src")] + build_flags(args.build)
    todo = files(".h") + (files(".cpp") if args.sources else [])
    start = time.monotonic()
    with tempfile.TemporaryDirectory() as folder, concurrent.futures.ThreadPoolExecutor(max(args.jobs, 1)) as pool:
        flags += standard_pch(args.compiler, flags, folder)
        failures = [f for f in pool.map(lambda p: check(args.compiler, flags, p), todo) if f]
    for failure in failures:
        print(failure)
    what = "headers and sources" if args.sources else "headers"
    print(f"{len(todo) - len(failures)} of {len(todo)} {what} compile alone "
          f"({time.monotonic() - start:.0f} s, {args.jobs} jobs)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
