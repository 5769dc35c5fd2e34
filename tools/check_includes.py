#!/usr/bin/env python3
"""Checks that the folders of the tree depend one way.

  engine/      includes engine/ only: the engine knows nothing of the game or the stand-ins
  platform/    engine/ and platform/
  foundation/  engine/, platform/ and foundation/; calls up go through hooks or the event hub
  level/, content/, frontend/, services/: each other and everything below them
  app/         the whole game
  tools/       the whole game, app/ and tools/ (the automated player and its kin)
  tests/engine/ builds without the game: engine/ and tests/ only
  tests/platform/: engine/, platform/ and tests/

Every file include written in quotes names a path from the repository root
("engine/core/Log.h"); library headers are included with <>.

Usage: check_includes.py [repository root]   (default: the folder above tools/)
Exit status 1 when a rule is broken; each breach is printed as file:line.
"""
import os
import re
import sys

from tree_files import report, repository_root, source_files

GAME = ("engine", "platform", "foundation", "level", "content", "frontend", "services")
# The longest matching folder decides; its includes may start with these folders.
RULES = {
    "engine": ("engine",),
    "platform": ("engine", "platform"),
    "foundation": ("engine", "platform", "foundation"),
    "level": GAME,
    "content": GAME,
    "frontend": GAME,
    "services": GAME,
    "app": GAME + ("app",),
    "tools": GAME + ("app", "tools"),
    "tests": GAME + ("app", "tests", "tools"),
    "tests/engine": ("engine", "tests"),
    "tests/platform": ("engine", "platform", "tests"),
    "bench": GAME + ("app", "bench", "tests", "tools"),
}
SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
TOP_FOLDERS = set(GAME) | {"app", "tests", "bench", "tools"}


def rule_for(relative):
    best = None
    for folder in RULES:
        if relative.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def check_file(root, relative, breaches):
    folder = rule_for(relative)
    allowed = RULES[folder]
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, target = match.groups()
            first = target.split("/", 1)[0]
            where = f"{relative}:{number}"
            if quote == '"' and (first not in TOP_FOLDERS or "/" not in target):
                breaches.append(f'{where}: "{target}" is not a path from the repository root')
            elif first in TOP_FOLDERS and first not in allowed:
                breaches.append(f"{where}: {folder}/ may not include {target}")


def main():
    root = repository_root(sys.argv[1] if len(sys.argv) > 1 else None)
    breaches = []
    checked = 0
    tops = [top for top in sorted(RULES) if "/" not in top]
    for relative in source_files(root, tops, SOURCE_SUFFIXES):
        check_file(root, relative, breaches)
        checked += 1
    return report(breaches,
                  f"{checked} files checked, {len(breaches)} includes break the folder rules")


if __name__ == "__main__":
    sys.exit(main())
