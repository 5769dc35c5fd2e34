#!/usr/bin/env python3
"""Checks that headers stay light, so that a component costs little to compile.

  - A header declares `static void Reflect(TypeBuilder<T>&);` only; the body goes in the source.
  - Headers of the engine and the game include neither the JSON library nor the headers that
    bring it or the field codecs (engine/data/Reflect.h and what it gathers, engine/data/Data.h);
    the few headers that are those pieces are exempt. Test helpers may include the JSON library.

Usage: check_header_diet.py [repository root]   (default: the folder above tools/)
Exit status 1 when a rule is broken; each breach is printed as file:line.
"""
import os
import re
import sys

from tree_files import report, repository_root, source_files

FOLDERS = ("engine", "platform", "foundation", "level", "content", "frontend", "services", "app",
           "tests", "bench")
HEAVY = {
    "engine/core/FieldCodec.h", "engine/core/TypeBuilder.h", "engine/data/DataCodecs.h",
    "engine/data/Reflect.h", "engine/data/Data.h",
}
BANNED = {"nlohmann/json.hpp"} | HEAVY
# Test helpers may hand parsed JSON to their tests.
JSON_ALLOWED_UNDER = ("tests/",)
HEADER_SUFFIXES = (".h", ".hpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
REFLECT_BODY = re.compile(r"\bReflect\s*\(\s*TypeBuilder\s*<[^;{]*\)\s*\{")


def check_header(root, relative, breaches):
    with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as f:
        text = f.read()
    if relative not in HEAVY:
        for number, line in enumerate(text.split("\n"), start=1):
            match = INCLUDE.match(line)
            if not match or match.group(1) not in BANNED:
                continue
            target = match.group(1)
            if target == "nlohmann/json.hpp" and relative.startswith(JSON_ALLOWED_UNDER):
                continue
            breaches.append(f"{relative}:{number}: a header may not include {target}")
    for match in REFLECT_BODY.finditer(text):
        number = text.count("\n", 0, match.start()) + 1
        breaches.append(f"{relative}:{number}: the body of Reflect belongs in the source file")


def main():
    root = repository_root(sys.argv[1] if len(sys.argv) > 1 else None)
    breaches = []
    checked = 0
    for relative in source_files(root, FOLDERS, HEADER_SUFFIXES):
        check_header(root, relative, breaches)
        checked += 1
    return report(breaches, f"{checked} headers checked, {len(breaches)} break the header diet")


if __name__ == "__main__":
    sys.exit(main())
