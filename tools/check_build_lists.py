#!/usr/bin/env python3
"""Checks that the build compiles every source of the tree.

The sources are listed by hand (each folder's sources.cmake, the folder lists of the top-level
CMakeLists.txt, the areas of tests/CMakeLists.txt), so a file or a whole folder left out of a
list would silently not be built. This compares the C++ sources on disk with the compilation
database of a configured build.

Usage: check_build_lists.py BUILD_DIR [repository root] [--with-bench]
  BUILD_DIR: a configured build folder (it holds compile_commands.json)
  --with-bench: the build has the benchmarks, so bench/ is checked too
Exit status 1 when a source is not built.
"""
import json
import os
import sys

from tree_files import repository_root, source_files

FOLDERS = ("engine", "platform", "foundation", "level", "content", "frontend", "services", "app",
           "tests", "tools")
SUFFIXES = (".cpp", ".cc")


def sources_on_disk(root, folders):
    return {os.path.realpath(os.path.join(root, relative))
            for relative in source_files(root, folders, SUFFIXES)}


def compiled(build_dir):
    path = os.path.join(build_dir, "compile_commands.json")
    with open(path, encoding="utf-8") as f:
        entries = json.load(f)
    built = set()
    for entry in entries:
        file = entry["file"]
        if not os.path.isabs(file):
            file = os.path.join(entry.get("directory", build_dir), file)
        built.add(os.path.realpath(file))
    return built


def main(argv):
    with_bench = "--with-bench" in argv
    args = [a for a in argv if not a.startswith("--")]
    if not args:
        print(__doc__)
        return 2
    build_dir = os.path.abspath(args[0])
    root = repository_root(args[1] if len(args) > 1 else None)
    folders = FOLDERS + (("bench",) if with_bench else ())
    try:
        built = compiled(build_dir)
    except (OSError, ValueError, KeyError) as e:
        print(f"error: can't read the compilation database of {build_dir}: {e}")
        return 1
    missing = sorted(sources_on_disk(root, folders) - built)
    for source in missing:
        relative = os.path.relpath(source, root)
        folder = os.path.dirname(relative)
        top = relative.split(os.sep, 1)[0]
        hint = (f"its area in {top}/CMakeLists.txt or the area's CMakeLists.txt"
                if top in ("tests", "bench") else
                f"{folder}/sources.cmake and the folder list that includes it")
        print(f"error: {relative} is not built; list it in {hint}")
    print(f"{len(built)} compiled sources, {len(missing)} sources on disk not built")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
