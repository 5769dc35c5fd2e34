#!/usr/bin/env python3
"""Checks that no game code reads the machine's clock.

Time, and the calendar, come from the engine clock (EngineCore::clock(): Now() and Calendar()),
which tests drive with a FakeClock; a direct read makes a test depend on the day it runs. The
engine itself is where the machine's clocks are read, so engine/ is not checked. Clock types
(std::chrono::system_clock::time_point) are fine; reading them (::now(), time(), localtime())
is not.

Usage: check_clock_reads.py [repository root]   (default: the folder above tools/)
Exit status 1 when a read is found; each is printed as file:line.
"""
import os
import re
import sys

from tree_files import report, repository_root, source_files

FOLDERS = ("platform", "foundation", "level", "content", "frontend", "services", "app")
SUFFIXES = (".h", ".hpp", ".inl", ".cpp", ".cc")
READS = re.compile(
    r"\w*[Cc]lock\s*::\s*now\b"
    r"|\bstd::time\s*\("
    r"|(?<![\w.>:])time\s*\(\s*(nullptr|NULL|0|&\w+)?\s*\)"
    r"|\b(localtime|gmtime|localtime_r|gmtime_r|localtime_s|gmtime_s|mktime)\s*\("
    r"|\b(clock_gettime|gettimeofday|SDL_GetTicks|SDL_GetTicks64|SDL_GetPerformanceCounter)\b")
COMMENT = re.compile(r"//.*$")


def main():
    root = repository_root(sys.argv[1] if len(sys.argv) > 1 else None)
    found = []
    for relative in source_files(root, FOLDERS, SUFFIXES):
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, start=1):
                if READS.search(COMMENT.sub("", line)):
                    found.append("reads the machine's clock; use the engine clock: "
                                 f"{relative}:{number}: {line.strip()}")
    return report(found, f"{len(found)} reads of the machine's clock in game code")


if __name__ == "__main__":
    sys.exit(main())
